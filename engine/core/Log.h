#pragma once
// The engine log: three levels, any number of sinks. Lines carry no time stamp.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

const char* LogLevelName(LogLevel level);
// Reads "info", "warning" or "error"; throws std::invalid_argument for anything else.
LogLevel ParseLogLevel(std::string_view text);

struct LogLine {
  LogLevel level;
  std::string text;
};

class LogHub {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  // Adds a sink; the returned token removes it again.
  int AddSink(Sink sink);
  void RemoveSink(int token);
  void SetMinLevel(LogLevel level) { minLevel_ = level; }
  LogLevel MinLevel() const { return minLevel_; }
  void Write(LogLevel level, std::string_view text);

 private:
  std::mutex mutex_;
  std::vector<std::pair<int, Sink>> sinks_;
  int nextToken_ = 1;
  LogLevel minLevel_ = LogLevel::Info;
};

// A sink that keeps every line, for tests.
class LogCapture {
 public:
  explicit LogCapture(LogHub& hub);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  bool Contains(std::string_view fragment) const;
  bool Contains(LogLevel level, std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear();

 private:
  LogHub& hub_;
  int token_;
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

// Writes "LEVEL text" lines to standard error.
LogHub::Sink StderrSink();

// The log of the current engine context (standard error when there is none).
namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);
}  // namespace Log

}  // namespace engine
