/*
 * Carries log lines from the free functions in Log to the current engine's hub, which passes each
 * to its sinks. Without an engine the lines go straight to standard error, unfiltered. LogCapture
 * is one such sink: it registers itself on construction, stores lines under its own mutex and
 * unregisters on destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
  }
  // Reached only by a value cast from outside the enum.
  return "?";
}

LogLevel ParseLogLevel(std::string_view text) {
  if (text == "info") return LogLevel::Info;
  if (text == "warning") return LogLevel::Warning;
  if (text == "error") return LogLevel::Error;
  throw std::invalid_argument("unknown log level '" + std::string(text) +
                              "' (use info, warning or error)");
}

int LogHub::AddSink(Sink sink) {
  std::lock_guard lock(mutex_);
  // Tokens count up from 1 and are not handed out again, so an old token cannot remove a newer
  // sink.
  int token = nextToken_++;
  sinks_.emplace_back(token, std::move(sink));
  return token;
}

void LogHub::RemoveSink(int token) {
  std::lock_guard lock(mutex_);
  std::erase_if(sinks_, [token](const auto& s) { return s.first == token; });
}

void LogHub::Write(LogLevel level, std::string_view text) {
  // With the minimum at Warning (1), Info (0) is dropped while Warning and Error pass.
  if (level < minLevel_) return;
  std::string line(text);
  std::vector<Sink> copy;
  {
    std::lock_guard lock(mutex_);
    for (auto& [token, sink] : sinks_) copy.push_back(sink);
  }
  // The sinks run after the lock is released: mutex_ is not recursive, so a sink that logs or adds
  // another sink would otherwise deadlock.
  for (auto& sink : copy) sink(level, line);
}

LogCapture::LogCapture(LogHub& hub) : hub_(hub) {
  token_ = hub_.AddSink([this](LogLevel level, const std::string& text) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, text});
  });
}

LogCapture::~LogCapture() { hub_.RemoveSink(token_); }

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

// Takes no lock itself, because Count locks the same non-recursive mutex.
bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  for (auto& l : lines_)
    if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) ++n;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

LogHub::Sink StderrSink() {
  return [](LogLevel level, const std::string& text) {
    std::fprintf(stderr, "%s %s\n", LogLevelName(level), text.c_str());
  };
}

namespace Log {
void Write(LogLevel level, std::string_view text) {
  if (Engine* ctx = Engine::CurrentOrNull()) {
    ctx->log.Write(level, text);
  } else {
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%s %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  }
}
void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }
}  // namespace Log

}  // namespace engine
