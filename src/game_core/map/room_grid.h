#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/template.h"

namespace Corvane {

/// One kind of thing that a room is made of, such as floor, wall or a marker, and what to place for its cells.
/// Its templates are made for a cell one unit wide.
class RoomPiece : public Asset {
public:
    /// One in every cell. Two of them make a checker; more follow a fixed scatter.
    std::vector<Template*> tiles;
    /// One on every side where the piece ends, with its z axis pointing out.
    Template* edge = nullptr;
    /// One wherever its outline turns, with the outside between its x and z axes.
    Template* corner = nullptr;
    /// One for each rectangle of cells, stretched over it: the place for a collider.
    Template* span = nullptr;
    float spanInset = 0;
    /// One in every cell, at its own size whatever the cell's.
    Template* prop = nullptr;

    void Fields(FieldList& fields) override;
};

/// Builds a room below its object from rows of characters. The first row is the far one, and the grid's centre is
/// the object's position. A blank is the void.
class RoomGrid : public Behaviour {
public:
    std::vector<std::string> rows;
    std::map<std::string, std::vector<RoomPiece*>> legend;
    float cellSize = 1;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    /// The room's extent on the ground, with z as y.
    Rect bounds() const;

    /// Whether a cell gets a tile or a prop that holds a T. Serves checks of the content before the room is built.
    template <class T>
    bool Places() const {
        return PlacesAny([](const SceneObject& object) { return object.FindInChildren<T>() != nullptr; });
    }

protected:
    void OnCreate() override;

private:
    bool PlacesAny(bool (*holds)(const SceneObject& object)) const;
    Vector2Int size() const;
    bool Holds(Vector2Int cell, const RoomPiece& piece) const;
    void PlaceInCell(Vector2Int cell, const RoomPiece& piece);
    void PlaceCorners(Vector2Int cell, const RoomPiece& piece);
    void PlaceSpans(const RoomPiece& piece);
    void Place(const Template& source, Vector2 cell, float yaw, const Vector3& scale);
};

}  // namespace Corvane
