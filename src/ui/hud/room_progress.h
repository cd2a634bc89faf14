#pragma once

#include "common/pools/object_pool_service.h"
#include "ui/hud/stage_labels.h"

namespace Corvane {

/// The marker of one room: the image on its object shows how far the room is.
class StageWaveImage : public Behaviour {
public:
    enum class WaveState { Awaiting, Active, Done };

    const Sprite* awaitingSprite = nullptr;
    const Sprite* activeSprite = nullptr;
    const Sprite* doneSprite = nullptr;

    void Fields(FieldList& fields) override;

    virtual void SetState(WaveState state) { object().Get<Image>().sprite = GetImage(state); }
    virtual void SetRoomNumber(int /*number*/) {}
    const Sprite* GetImage(WaveState state) const;
};

/// A room marker with the room's number on the label below it.
class StageWaveImageWithLabel : public StageWaveImage {
public:
    Color awaitingColor;
    Color activeColor;
    Color doneColor;

    void Fields(FieldList& fields) override;

    void SetState(WaveState state) override;
    void SetRoomNumber(int number) override { text().setText(std::to_string(number)); }
    Color GetColor(WaveState state) const;

private:
    Label& text() const { return object().GetInChildren<Label>(); }
};

/// Keeps one marker for each room of the stage in the horizontal layout below it.
class StageWaveImagesHub : public Widget {
public:
    Template* stageLevelImageTemplate = nullptr;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override { _objectPoolService = &container.Resolve<IObjectPoolService>("UI"); }

    void SetProgress(int completedRooms, int roomsToComplete);
    void SetElementCount(int count);
    void Refresh();

private:
    IObjectPoolService* _objectPoolService = nullptr;
    std::vector<Ref<StageWaveImage>> _images;
    int _completedRooms = 0;
};

/// Tells the StageWaveImagesHub below it how far the stage is.
class StageProgressView : public StageDisplay, public IRoomsCompletedListener, public IAnyStageInfoListener {
public:
    void OnAnyStageInfo(GameEntity* stageInfo) override;
    void OnRoomsCompleted(GameEntity* stageInfo, int value) override;

private:
    void OnCreate() override;

    Ref<StageWaveImagesHub> _roomsImages;
};

}  // namespace Corvane
