#pragma once
// What is being dragged from the battle bar.
enum class TypeObjMoving : int { item = 0, cannon = 1, skill1 = 2, skill2 = 3, posToHeroMove = 4, none = 5 };
