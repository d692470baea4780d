// The keyboard and colour screen as the program sees them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace golf {

class Terminal {
 public:
  virtual ~Terminal() = default;
  virtual void write(std::string_view bytes) = 0;
  // Clears the screen and homes the cursor (a form feed where there is no screen).
  virtual void clear() = 0;
  // Foreground colour n of the 16-colour text palette.
  virtual void colour(int n) = 0;
  // One typed line without its end. nullopt at the end of input, or when the
  // program has been asked to stop (interrupt, hang-up, terminate).
  virtual std::optional<std::string> read_line() = 0;
  // Whether typed keys appear on the screen as they are typed.
  virtual bool echoes() const = 0;
};

}  // namespace golf
