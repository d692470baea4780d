// What follows a unit of work: its print job and the club's pages. The menu
// names for each selection what follows it; a tool names what follows its
// unit the same way. One run keeps one FollowUps.
#pragma once

#include <string>
#include <string_view>

#include "storage/env.h"
#include "storage/text_file.h"

namespace golf {

// What follows one unit (or one menu selection's units).
struct FollowUp {
  // The print job its printed text makes ("report-run"), or empty: none.
  std::string_view print_job;
  // The job's title in `golf print --list` ("REPORT RUN"); with
  // `dated`, the posting date follows it ("POSTING SHEET 06/01/26").
  std::string_view title;
  bool dated = false;
  // Whether GOLF_SITE's pages are made again after it.
  bool refreshes_site = false;
};

// Ends the print job `job` of the club in `folder` whose printed text
// (just stored at the end of LPT1.TXT) is `text`: its place kept in
// LPT1.JOBS under `title`, then a PDF kept and sent as the settings of the
// environment say. Returns what the printout helper told ("" when nothing);
// throws std::exception with the reason it failed.
std::string print_job(Env& env, const std::string& folder, std::string_view job,
                      const std::string& title, const std::string& text);

class FollowUps {
 public:
  // The club in `folder` of `env`, printing on `printer_paper` (LPT1.TXT;
  // null for a tool that prints nothing).
  FollowUps(Env& env, std::string folder, TextFile* printer_paper)
      : env_(env), folder_(std::move(folder)), printer_paper_(printer_paper) {}

  // Starts keeping the printer's text apart for the print job, if any.
  void begin(const FollowUp& follow_up);
  // Does what follows the units since `begin`, once: the job kept in
  // LPT1.JOBS (a dated one with `posting_date`), the site made again, the
  // PDF made and sent. Says what went wrong, in plain words: "" when
  // nothing did (a paper size the helper did not know is told once a run).
  struct Said {
    std::string site;     // shown as "SITE: <reason>"
    std::string printer;  // shown as "PRINTER: <reason>"
  };
  Said end(std::string_view posting_date = {});
  // Nothing follows any unit from now on: a unit done again by a
  // correction prints and refreshes nothing of its own.
  void turn_off() { off_ = true; }

 private:
  std::string end_print_job(std::string_view posting_date);
  std::string refresh_site();

  Env& env_;
  std::string folder_;
  TextFile* printer_paper_;
  FollowUp pending_;
  bool begun_ = false;
  bool off_ = false;
  std::string printer_note_;  // what the printout helper told, once a run
};

}  // namespace golf
