#pragma once
// A component that writes every life-cycle callback it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace testsupport {

struct Journal {
  std::vector<std::string> lines;
  void Add(std::string s) { lines.push_back(std::move(s)); }
  bool Has(const std::string& s) const {
    for (auto& l : lines)
      if (l == s) return true;
    return false;
  }
  int IndexOf(const std::string& s) const {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == s) return static_cast<int>(i);
    return -1;
  }
};

class Probe : public engine::Component {
 public:
  Journal* journal = nullptr;
  std::string tag;
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool f) override { Log(f ? "Focus" : "Unfocus"); }
  void OnApplicationQuit() override { Log("Quit"); }

 private:
  void Log(const char* what) {
    if (journal) journal->Add((tag.empty() ? name() : tag) + "." + what);
  }
};

// Adds a probe whose Awake already has its journal: the journal is handed over through a build
// scope, so Awake runs after the fields are wired.
inline Probe* AddProbe(engine::GameObject* go, Journal& j, std::string tag = "") {
  Probe* p = nullptr;
  engine::Engine::Current().BuildScope([&] {
    p = go->AddComponent<Probe>();
    p->journal = &j;
    p->tag = std::move(tag);
  });
  return p;
}

}  // namespace testsupport
