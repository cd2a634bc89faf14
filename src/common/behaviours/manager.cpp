/*
 * Keeps the object of the first Persistent across scenes, and switches off and destroys that of a
 * later one, judged by how many the search finds.
 */
#include "common/behaviours/manager.h"

namespace Corvane::Common {

void Persistent::OnCreate() {
    if (Scenes::FindAll<Persistent>().size() < 2) {
        Scenes::KeepAcrossScenes(object());
        CvnLogger::Log("Initializing Persistent");
    } else {
        CvnLogger::Log("Destroing second Persistent object");
        object().setActive(false);
        object().Destroy();
    }
}

}  // namespace Corvane::Common
