/*
 * Switches one popup between its chain view and its drop view. A tap in either view raises an
 * event, whose handler hides that view, then activates, fills and shows the other. Only
 * ShowItemInfo records lastItem, which the drop view's back button returns to.
 */
#include "screens/iteminfo/UICollectionInfo.h"

namespace ItemInfo {

// Each call adds its handlers again, so it must run only once per popup.
void UICollectionInfo::Wire() {
  onItemInSpawnerInfoClicked.Add(this, &UICollectionInfo::ShowItemInfo);
  onGeneratorInItemInfoClicked.Add(this, &UICollectionInfo::ShowGeneratorInfo);
  // The views call back through a Ref: a tap on a closing popup reaches nothing.
  engine::Ref<UICollectionInfo> self(this);
  if (uiItemInfo)
    uiItemInfo->Init([self](const ::Item* bag) {
      if (self) self->onGeneratorInItemInfoClicked.Invoke(bag);
    });
  if (uiGeneratorInfo)
    uiGeneratorInfo->Init([self](const ::Item* item) {
      if (self) self->onItemInSpawnerInfoClicked.Invoke(item);
    });
  if (spawnerBackButton)
    spawnerBackButton->onClick.Add([self] {
      if (self) self->ShowLastItemInfo();
    });
}

void UICollectionInfo::Start() { ShowEvents.Invoke(); }

void UICollectionInfo::OnDestroy() {
  onItemInSpawnerInfoClicked.Remove(this, &UICollectionInfo::ShowItemInfo);
  onGeneratorInItemInfoClicked.Remove(this, &UICollectionInfo::ShowGeneratorInfo);
}

void UICollectionInfo::ShowItemInfo(const ::Item* item) {
  if (!item) return;
  // Remembered before the view is checked, so the way back is known even if no chain view is set.
  lastItem = item;
  if (uiGeneratorInfo) uiGeneratorInfo->gameObject()->SetActive(false);
  if (!uiItemInfo) return;
  uiItemInfo->gameObject()->SetActive(true);
  uiItemInfo->ShowCategoryInfo(item);
  uiItemInfo->OnShowHide(true, false);
}

void UICollectionInfo::ShowGeneratorInfo(const ::Item* bag) {
  if (!bag) return;
  // A popup opened directly on a bag has no earlier chain, so the back button is hidden there.
  if (spawnerBackButton) spawnerBackButton->gameObject()->SetActive(lastItem != nullptr);
  if (uiItemInfo) uiItemInfo->gameObject()->SetActive(false);
  if (!uiGeneratorInfo) return;
  uiGeneratorInfo->gameObject()->SetActive(true);
  uiGeneratorInfo->ShowSpawnerInfo(bag);
  uiGeneratorInfo->OnShowHide(true, false);
}

void UICollectionInfo::ShowLastItemInfo() { ShowItemInfo(lastItem); }

void UICollectionInfo::Close() { engine::Object::Destroy(gameObject()); }

}  // namespace ItemInfo
