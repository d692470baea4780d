// golf site FOLDER: the club's web pages, made whole and swapped in.
#pragma once

#include <string>

#include "storage/env.h"

namespace golf {

int site_tool(Env& env, const std::string& folder, const std::string& site_folder);

}  // namespace golf
