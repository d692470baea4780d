// golf print FIRST[-LAST]: pages of LPT1.TXT made into a PDF again, and sent
// to the print queue when one is set.
#pragma once

#include <string>

#include "storage/env.h"

namespace golf {

// FIRST or FIRST-LAST, pages from 1; false when `range` is not one.
bool parse_pages(const std::string& range, int& first, int& last);

// Prints pages first..last of the club in `folder` (the PDF's path on
// standard output); returns the exit status.
int print_tool(Env& env, const std::string& folder, int first, int last);

// golf print --list: each print job's number, date and time, title and
// pages; pages printed before jobs were kept, each with its first line.
int list_print_jobs(Env& env, const std::string& folder);

// golf print --job N: print job N made into a PDF again and sent.
int print_job_again(Env& env, const std::string& folder, size_t job);

}  // namespace golf
