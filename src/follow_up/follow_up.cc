/*
 * Runs what follows a unit of work. `begin` records the FollowUp and starts capturing printer text
 * when there is a print job and a printer. `end` then, once per `begin`, remakes the site pages
 * and ends the print job. Each step's error text comes back with control bytes blanked, so it can
 * only be shown. `turn_off` makes later `begin` calls do nothing, so `end` returns empty.
 */
#include "follow_up/follow_up.h"

#include <cstdlib>
#include <stdexcept>

#include "printing/print_jobs.h"
#include "printing/print_pages.h"
#include "printing/printout.h"
#include "site/make_site.h"
#include "text/format.h"
#include "text/utf8.h"

namespace golf {

void FollowUps::begin(const FollowUp& follow_up) {
  if (off_) return;
  pending_ = follow_up;
  begun_ = true;
  if (!pending_.print_job.empty() && printer_paper_) printer_paper_->begin_capture();
}

FollowUps::Said FollowUps::end(std::string_view posting_date) {
  if (!begun_) return {};
  // Cleared first, so a second `end` without a new `begin` does nothing.
  begun_ = false;
  // A print service's or the system's words: shown, never obeyed.
  Said said;
  said.site = blank_control_bytes(refresh_site());
  said.printer = blank_control_bytes(end_print_job(posting_date));
  pending_ = {};
  return said;
}

std::string print_job(Env& env, const std::string& folder, std::string_view job,
                      const std::string& title, const std::string& text) {
  // The job's size and title are recorded even when the text is empty or nothing is to be printed.
  record_print_job(env, folder, static_cast<int64_t>(text.size()), title);
  PrintSettings settings = PrintSettings::from_environment();
  // No PDF when there is no text, or when the settings neither keep a PDF nor name a queue.
  if (text.empty() || (!settings.keep_pdf && settings.queue.empty())) return {};
  return print_pages(env, folder, job, printer_pages(text), settings).note;
}

std::string FollowUps::end_print_job(std::string_view posting_date) {
  // The same condition as in `begin`, so `end_capture` runs only after a matching `begin_capture`.
  if (pending_.print_job.empty() || !printer_paper_) return {};
  std::string text = printer_paper_->end_capture();
  try {
    std::string title(pending_.title);
    if (pending_.dated) title += " " + std::string(trim_blanks(posting_date));
    std::string note = print_job(env_, folder_, pending_.print_job, title, text);
    // A note equal to the last one shown is suppressed, so a repeated helper message is told once
    // per run.
    if (note.empty() || note == printer_note_) return {};
    return printer_note_ = note;
  } catch (const std::exception& failure) {
    // A failure comes back as words for the PRINTER line instead of propagating.
    return failure.what();
  }
}

std::string FollowUps::refresh_site() {
  if (!pending_.refreshes_site) return {};
  const char* site_folder = std::getenv("GOLF_SITE");
  // With GOLF_SITE unset or empty, the site is not remade and nothing is said.
  if (!site_folder || !*site_folder) return {};
  try {
    make_site(env_, folder_, site_folder);
    return {};
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

}  // namespace golf
