/*
 * A register of the live caches: each joins it when made and leaves it when destroyed, so that all
 * can be emptied or counted together.
 */
#include "ui/bounded_cache.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

std::vector<KeptForTheDesktop*>& everyCache()
{
    // Complete before any cache is, so destroyed after the static ones, whose destructors still
    // use it.
    static std::vector<KeptForTheDesktop*> caches;
    return caches;
}

} // namespace

KeptForTheDesktop::KeptForTheDesktop() { everyCache().push_back(this); }

KeptForTheDesktop::~KeptForTheDesktop()
{
    auto& caches = everyCache();
    caches.erase(std::remove(caches.begin(), caches.end(), this), caches.end());
}

void KeptForTheDesktop::emptyAll()
{
    for (KeptForTheDesktop* cache : everyCache()) cache->clear();
}

std::size_t KeptForTheDesktop::entriesKept()
{
    std::size_t entries = 0;
    for (const KeptForTheDesktop* cache : everyCache()) entries += cache->size();
    return entries;
}

} // namespace ui
