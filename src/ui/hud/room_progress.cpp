/*
 * Shows the rooms of a stage as a row of markers. StageProgressView takes up the stage info,
 * either at creation or when it is announced, and passes its completed and total room counts to
 * the hub. The hub first matches the number of pooled markers to the total and then sets the state
 * of each, which the marker turns into a sprite and, in the labelled kind, a text color as well.
 */
#include "ui/hud/room_progress.h"

#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "engine/widgets/layouts.h"

namespace Corvane {

void StageWaveImage::Fields(FieldList& fields) {
    fields.Add("awaitingSprite", awaitingSprite).Add("activeSprite", activeSprite).Add("doneSprite", doneSprite);
}

const Sprite* StageWaveImage::GetImage(WaveState state) const {
    return state == WaveState::Active ? activeSprite : state == WaveState::Done ? doneSprite : awaitingSprite;
}

void StageWaveImageWithLabel::Fields(FieldList& fields) {
    StageWaveImage::Fields(fields);
    fields.Add("awaitingColor", awaitingColor).Add("activeColor", activeColor).Add("doneColor", doneColor);
}

void StageWaveImageWithLabel::SetState(WaveState state) {
    StageWaveImage::SetState(state);
    text().color = GetColor(state);
}

Color StageWaveImageWithLabel::GetColor(WaveState state) const {
    return state == WaveState::Active ? activeColor : state == WaveState::Done ? doneColor : awaitingColor;
}

void StageWaveImagesHub::Fields(FieldList& fields) {
    fields.Require("stageLevelImageTemplate", stageLevelImageTemplate);
}

void StageWaveImagesHub::SetProgress(int completedRooms, int roomsToComplete) {
    _completedRooms = completedRooms;
    SetElementCount(roomsToComplete);
    Refresh();
}

void StageWaveImagesHub::SetElementCount(int count) {
    if (std::ssize(_images) == count) return;
    UIRect& root = object().GetInChildren<HorizontalLayout>().rect();
    while (std::ssize(_images) < count) {
        SceneObject& marker = _objectPoolService->Create(*stageLevelImageTemplate);
        marker.SetParent(&root.object());
        marker.transform().setLocalScale(Vector3(1));
        marker.transform().setLocalPosition({});
        _images.emplace_back(&marker.Get<StageWaveImage>());
        // The size is read after the marker is added, so numbers start at 1.
        _images.back()->SetRoomNumber(static_cast<int>(_images.size()));
    }
    // Surplus markers leave from the end, so those that stay keep the numbers 1 to count.
    for (; std::ssize(_images) > count; _images.pop_back()) _objectPoolService->Destroy(_images.back()->object());

    // The inset on each side is half of one marker's share: a width of 1000 with 4 markers gives
    // 100 per side and leaves 800, or 200 for each marker.
    const float side = rect().width() / static_cast<float>(2 * count + 2);
    root.setMinOffset({side, root.minOffset().y});
    root.setMaxOffset({-side, root.maxOffset().y});
}

void StageWaveImagesHub::Refresh() {
    using enum StageWaveImage::WaveState;
    for (int i = 0; i < std::ssize(_images); ++i) {
        // With 2 rooms completed out of 4, indices 0 and 1 are done, 2 is active and 3 is waiting.
        // Once all 4 are completed, none is active.
        _images[i]->SetState(i == _completedRooms ? Active : i < _completedRooms ? Done : Awaiting);
    }
}

void StageProgressView::OnAnyStageInfo(GameEntity* stageInfo) {
    stageInfo->AddRoomsCompletedListener(this);
    if (stageInfo->hasRoomsCompleted()) OnRoomsCompleted(stageInfo, stageInfo->roomsCompleted().value);
}

void StageProgressView::OnRoomsCompleted(GameEntity* stageInfo, int value) {
    _roomsImages->SetProgress(value, stageInfo->roomsToComplete().value);
}

void StageProgressView::OnCreate() {
    _roomsImages = &object().GetInChildren<StageWaveImagesHub>();
    _contexts->game.CreateEntity()->AddAnyStageInfoListener(this);
    if (GameEntity* stageInfo = _contexts->game.stageInfoEntity()) OnAnyStageInfo(stageInfo);
}

}  // namespace Corvane
