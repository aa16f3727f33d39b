#include "board/bagbar/UIBag.h"

#include "engine/ui/RectTransform.h"

engine::RectTransform* UIBag::Rect() const { return GetComponent<engine::RectTransform>(); }
