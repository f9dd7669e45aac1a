#pragma once

#include "search/folder_search.h"

#include <atomic>
#include <string>
#include <thread>

namespace velmora {

// A word search on a thread of its own: the search window keeps painting, tells how far the
// search is, and can be closed while a large folder is read.
class Hintergrundsuche {
  public:
    Hintergrundsuche(std::string ordnerpfad, std::string wort);
    // Stops the search where it is and waits for its thread, which takes no longer than one line.
    ~Hintergrundsuche();
    Hintergrundsuche(const Hintergrundsuche&) = delete;
    Hintergrundsuche& operator=(const Hintergrundsuche&) = delete;

    bool fertig() const { return fertig_.load(std::memory_order_acquire); }
    int durchsucht() const { return durchsucht_.load(std::memory_order_relaxed); }
    int gesamt() const { return gesamt_.load(std::memory_order_relaxed); }
    // The result, once fertig(); taken out, so only once.
    Wortsuche ergebnis();

  private:
    std::atomic<bool> abbrechen_{false};
    std::atomic<bool> fertig_{false};
    std::atomic<int> durchsucht_{0};
    std::atomic<int> gesamt_{0};
    Wortsuche ergebnis_;
    // Last: started once everything it touches is there.
    std::thread faden_;
};

} // namespace velmora
