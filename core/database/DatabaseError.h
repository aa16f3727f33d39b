#pragma once
// Broken or missing configuration content. The message names the file, the asset and the key, so
// whoever edits content/database/ can go straight to the fault.
#include <stdexcept>
#include <string>

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
