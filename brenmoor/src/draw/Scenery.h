#pragma once
// The trees and rocks beside the track; a list name below 0 draws nothing.
void drawScenery(int treeList, int rockList);
