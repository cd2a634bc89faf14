/*
 * Adds the classes of the interface to a type registry, one Add for each class, and does nothing
 * else. Each class is named as a template argument, so a header above has to declare it. The
 * entries follow the class names in character order, capitals before small letters, which makes a
 * double or missing one easy to spot. RegisterScreenTypes repeats sixteen of them in a list of its
 * own and is not called from here, so a change to one of those has to be made in both.
 */
#include "ui/register_types.h"

#include "engine/assets/type_registry.h"
#include "ui/chests/ui_chest_renderer.h"
#include "ui/combat/attack_effects.h"
#include "ui/combat/combat_animator_listeners.h"
#include "ui/combat/explosion_views.h"
#include "ui/combat/motion_effects.h"
#include "ui/combat/overhead_views.h"
#include "ui/combat/robot_effects.h"
#include "ui/combat/turret_sound_view.h"
#include "ui/controls/attack_button.h"
#include "ui/controls/gameplay_joystick.h"
#include "ui/controls/skill_button_view.h"
#include "ui/controls/sling_views.h"
#include "ui/effects/add_currency_animator.h"
#include "ui/effects/magnet_particles.h"
#include "ui/effects/ui_effects.h"
#include "ui/equipment/equipment_item_panel.h"
#include "ui/equipment/equipment_panel.h"
#include "ui/equipment/equipment_tab_button.h"
#include "ui/equipment/equipment_window.h"
#include "ui/equipment/item_views.h"
#include "ui/equipment/simple_weapon_switcher.h"
#include "ui/extras/lists_in_columns_element.h"
#include "ui/extras/platform_id_tables.h"
#include "ui/extras/sprite_animation.h"
#include "ui/hud/danger_signs.h"
#include "ui/hud/feedback_views.h"
#include "ui/hud/input_panels.h"
#include "ui/hud/player_bars.h"
#include "ui/hud/player_labels.h"
#include "ui/hud/player_tweens.h"
#include "ui/hud/poi_arrows.h"
#include "ui/hud/room_progress.h"
#include "ui/hud/stage_labels.h"
#include "ui/hud/world_markers.h"
#include "ui/pickups/orb_views.h"
#include "ui/pickups/pickups_sound_view.h"
#include "ui/player/player_views.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popup_service.h"
#include "ui/screens/main_menu_hardware_button.h"
#include "ui/screens/pause_view.h"
#include "ui/screens/room_curtain.h"
#include "ui/screens/stage_complete_window.h"
#include "ui/screens/state_windows.h"
#include "ui/skills/skill_views.h"
#include "ui/widgets/button_feedback.h"
#include "ui/widgets/fade_image.h"
#include "ui/widgets/interface_installers.h"
#include "ui/widgets/multiple_sprite_button.h"
#include "ui/widgets/rect_widgets.h"
#include "ui/widgets/window_links.h"

namespace Corvane {

void RegisterInterfaceTypes(TypeRegistry& types) {
    types.Add<AchievementConfig>();
    types.Add<AddCurrencyAnimatorBehaviour>();
    types.Add<AiminAnimatorListener>();
    types.Add<AnimateOnCurrentStageChanged>();
    types.Add<ArtilleryAttackIndicatorView>();
    types.Add<AttackButton>();
    types.Add<AttackSoundView>();
    types.Add<AttackVfx>();
    types.Add<BlankControl>();
    types.Add<BlinkOnHealthLost>();
    types.Add<BlinkRelay>();
    types.Add<ButtonTween>();
    // Works only on an object that also holds a VirtualCamera, and needs a CameraFollowPoint
    // within the player's view.
    types.Add<CameraFollowPlayer>();
    types.Add<ChestAnimationEvents>();
    types.Add<ChestItemStartPosition>();
    types.Add<CloseTargetWindowOnOpen>();
    types.Add<CloseWindowButton>();
    types.Add<ConstRectPhysicalSize>();
    types.Add<CurrentStageLevelLabel>();
    // Comes before DashingListenerEnableSceneObject because a capital L sorts before a small i.
    types.Add<DashLineView>();
    types.Add<DashingListenerEnableSceneObject>();
    types.Add<DelayedTrailRendererEnable>();
    types.Add<DisplayFloatingValueBehaviour>();
    // Requires its aliveObject and killedObject, and sets the dissolve amount on the MeshRenderers
    // below its own object, so it has to sit above the models.
    types.Add<DissolveOnKilled>();
    types.Add<EmitParticleOnShoot>();
    types.Add<EnemiesKilledLabel>();
    types.Add<EnemyAboutToAttackView>();
    types.Add<EnemyAboutToAttackViewsController>();
    types.Add<EnemyHealthView>();
    types.Add<EnemyHealthViewsController>();
    types.Add<EquipmentEffects>();
    types.Add<EquipmentItemPanel>();
    types.Add<EquipmentItemPanelAnimation>();
    types.Add<EquipmentPanel>();
    types.Add<EquipmentTabButton>();
    types.Add<EquippedArmorModelListener>();
    types.Add<ExplosionsPlayer>();
    types.Add<ExplosionsSoundView>();
    types.Add<FadeImage>();
    types.Add<GameStateButton>();
    types.Add<GameStateWindow>();
    types.Add<GameplayJoystick>();
    types.Add<GrenadeViewHeightController>();
    types.Add<ItemIcon>();
    types.Add<KilledAnimatorListener>();
    types.Add<LastAttackTimeAnimatorListener>();
    types.Add<LastAttackTimeListenerParticles>();
    types.Add<LastAttackTimeListenerTween>();
    types.Add<LeaderboardConfig>();
    types.Add<ListsInColumnsElement>();
    types.Add<LogEquipmentWindowOpenedAnalytics>();
    types.Add<MainMenuHardwareButton>();
    types.Add<MoveParticles>();
    types.Add<MultipleSpriteButton>();
    types.Add<NextStageLevelLabel>();
    types.Add<OpenTargetWindowOnClose>();
    types.Add<OpenWindowButton>();
    types.Add<OutlineRenderer>();
    types.Add<POIArrow>();
    types.Add<POIArrowsController>();
    // Takes its CanvasGroup and its Button from its own object, so the three have to sit together.
    types.Add<PauseView>();
    types.Add<PerksDescriptions>();
    // Plays through the sound player bound as "UI", while PlaySoundOnEnable in the next entry uses
    // the one bound as "Ingame".
    types.Add<PickupsSoundView>();
    types.Add<PlaySoundOnEnable>();
    types.Add<PlayerCoinsLabel>();
    types.Add<PlayerDirectionAndSpeedIndicator>();
    types.Add<PlayerExpBar>();
    types.Add<PlayerExpChangedTween>();
    types.Add<PlayerHealthBar>();
    types.Add<PlayerHealthDecreasedTween>();
    types.Add<PlayerHealthIncreasedTween>();
    types.Add<PlayerHealthLabel>();
    types.Add<PlayerHealthLowTween>();
    types.Add<PlayerHealthPostprocessIndicator>();
    types.Add<PlayerLevelLabel>();
    types.Add<PlayerTargetDefenderIndicatorView>();
    // Only the two concrete layouts are entered: PopupLayout and the template PopupUI are their
    // bases, and the latter leaves InitData pure virtual. A third kind of popup needs its own
    // PopupData class, a layout with an entry here, a reference in PopupService, and a case in
    // both HasLayout and OpenPopup.
    types.Add<PopupGeneralInfoUI>();
    types.Add<PopupPromptUI>();
    // Looks for both layouts below its own object in OnCreate, so all three belong to one branch
    // of the scene.
    types.Add<PopupService>();
    // Binds the PopupService found on its own object, so the two are placed together.
    types.Add<PopupsInstaller>();
    types.Add<ProgressValueBehaviour>();
    types.Add<ProjectileTrailBehaviour>();
    types.Add<RandomRotate>();
    types.Add<RarityStarsLabel>();
    types.Add<RobotDestructionTemplateView>();
    types.Add<RoomCompleteLabel>();
    // Needs an Image on its object. A liftTime of 0 uncovers the room in a single frame; with 0.5
    // the cover falls from 1 to 0 in half a second.
    types.Add<RoomCurtain>();
    types.Add<Rotate>();
    types.Add<SetActiveOnGameplayInputActive>();
    types.Add<SetUICameraToCanvasCamera>();
    types.Add<ShakeOnPlayerHealthLost>();
    types.Add<ShakeRectBehaviour>();
    types.Add<ShockwaveRangeListener>();
    types.Add<ShockwaveSoundView>();
    types.Add<SimpleWeaponSwitcher>();
    types.Add<SkillButtonView>();
    types.Add<SkillFillView>();
    types.Add<SlingInputDetector>();
    types.Add<SlowmotionPanel>();
    types.Add<SpawnerDirectionIndicator>();
    types.Add<SpecialFilledSoundView>();
    types.Add<SplitMagnetParticlesBehaviour>();
    // Written with its namespace, yet sorted by the class name alone.
    types.Add<Pelux::Scripts::SpriteAnimation>();
    types.Add<StageCompleteWindow>();
    types.Add<StageProgressView>();
    types.Add<StageStateWindow>();
    types.Add<StageWaveImage>();
    types.Add<StageWaveImageWithLabel>();
    types.Add<StageWaveImagesHub>();
    types.Add<TurretRotationListener>();
    types.Add<TurretSoundView>();
    types.Add<TurretTimerView>();
    types.Add<TurretTimerViews>();
    types.Add<UIButtonSound>();
    types.Add<UICameraInstaller>();
    types.Add<UIChestRenderer>();
    types.Add<UIChestRendererInstaller>();
    types.Add<UIGrayScaleMaterialInstaller>();
    // This class is the single image in flight; the target view in the next entry is the one that
    // listens for picked orbs.
    types.Add<UIOrbParticleView>();
    types.Add<UIOrbTargetView>();
    types.Add<UIParticlesRootInstaller>();
    types.Add<VibrationInstaller>();
    types.Add<WaveProgressBar>();
    types.Add<WindowTweenBehaviour>();
}

}  // namespace Corvane
