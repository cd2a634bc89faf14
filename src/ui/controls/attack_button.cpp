/*
 * Writes the held state of the button to the attack input, and restarts a cooldown display
 * whenever the player's last attack time changes.
 */
#include "ui/controls/attack_button.h"

#include "engine/widgets/image.h"
#include "engine/widgets/widget_tweens.h"
#include "gameplay/player/input_config.h"
#include "gameplay/weapons/attacker.h"

namespace Corvane {

void AttackButton::Inject(Container& container) { container.Fill(_contexts, _inputConfig); }

void AttackButton::OnCreate() {
    object().setActive(_inputConfig->useButtonToAttack);

    auto& fill = object().child(0).Get<Image>();
    _tweener = WidgetTweens::Fill(fill, 0, 1).From(1).WithEase(Ease::Linear).Kept().Pause();
    // The tween runs from 1 to 0 but waits for an attack, so until the first one the image is
    // emptied here.
    fill.fillAmount = 0;
    // Made before the robot, the button waits for it.
    if (GameEntity* player = _contexts->game.playerEntity()) {
        player->AddLastAttackTimeListener(this);
    } else {
        _contexts->game.CreateEntity()->AddAnyPlayerListener(this);
    }
}

void AttackButton::OnLastAttackTime(GameEntity* entity, float /*value*/) {
    // The interval is read anew at each attack, so a changed fire rate shows from the next shot
    // on.
    _tweener.ChangeDuration(AttackIntervalOf(*entity)).Restart();
}

}  // namespace Corvane
