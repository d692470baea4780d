// The system's print queues (CUPS).
#pragma once

#include <string>

namespace golf {

// Sends the PDF at `path` to the print queue `queue` as a job titled
// `title`. Throws std::runtime_error with the reason when the queue refuses
// it (no such queue, no print server).
void send_to_print_queue(const std::string& queue, const std::string& path,
                         const std::string& title);

}  // namespace golf
