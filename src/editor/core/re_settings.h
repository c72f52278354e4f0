#pragma once
// The editor's layout constants (virtual interface units), camera and keyboard speeds, colours,
// the global coin settings with their change event, and the shared interface styles.

#include "editor/core/re_gui_style.h"
#include "editor/model/re_coin_settings.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

#include <cstdint>

namespace fq {

enum class REKey { LeftShift, LeftControl, LeftAlt };

class RESettings {
public:
    // --- layout, in virtual units of the 1280 x 800 reference screen ---
    static constexpr float HierarchyWidth = 240.0f;
    static constexpr float InspectorWidth = 270.0f;
    static constexpr float InspectorHeight = 700.0f; // header included
    static constexpr float HeirarchyTabSize = 20.0f; // indent step of hierarchy rows
    static constexpr float ToolboxWidth = 110.0f;
    static constexpr float WindowHeaderHeight = 32.0f;
    static constexpr float ExplorerWidth = 270.0f;
    static constexpr float ExplorerHeight = 400.0f;
    static constexpr float DialogWidth = 400.0f;
    static constexpr float DialogHeight = 150.0f;
    static constexpr float CoinDialogWidth = 200.0f;

    // --- follow camera ---
    static constexpr float CameraHeightDamping = 20.0f;
    static constexpr float CameraDistanceDamping = 20.0f;
    static constexpr float CameraRotationDamping = 20.0f;
    // Height and distance, in metres, per unit of the user's height and zoom factors.
    static constexpr float CameraDefaultHeight = 30.0f;
    static constexpr float CameraDefaultDistance = 30.0f;
    static constexpr float CameraRotationSpeed = 140.0f; // degrees per second of the arrow keys
    static constexpr float CameraZoomSpeed = 1.0f;

    // --- keyboard moves of the selected object, per second held ---
    static constexpr float ObjectMoveSpeedZ = 8.0f;    // metres
    static constexpr float ObjectMoveSpeedY = 2.0f;    // metres
    static constexpr float ObjectMoveSpeedX = 4.0f;    // metres
    static constexpr float ObjectMoveSpeedRot = 50.0f; // degrees

    static constexpr float LaneWidth = 1.5f; // metres between lanes
    // Average triangles per tile that make a segment yellow, then red, in the polygon warning.
    static constexpr int PolyCountWarning = 12000;
    static constexpr int PolyCountError = 18000;
    static constexpr int NumTilesToCheckForLimits = 4; // run of tiles a segment's maximum covers
    static constexpr float GridStepDefault = 1.5f;     // restored by Backspace
    static constexpr int MaxDebugLogs = 5000;          // records kept in the debug log

    // --- values for the whole process ---
    static REKey CreateAndSelectModifier;
    // Whether that key is held now (the other side's key of the same kind does not count).
    static bool CreateAndSelectModifierHeld();
    static float Gridstep; // metres between grid lines and snapping steps
    static eng::Vec4 GridColor;
    static eng::Vec4 LineObstaclePositionColor;
    static eng::Vec4 BoundsColor;

    // Global coin settings: the curve height, length (metres) and coins of every coin set. They
    // live with the coin model, which listens to their change.
    static inline float& CoinHeightCurve = RECoinSettings::CoinHeightCurve;
    static inline float& CoinLength = RECoinSettings::CoinLength;
    static inline int& CoinNumberPerSpawn = RECoinSettings::CoinNumberPerSpawn;
    // Raised after any of the three changes.
    static eng::Event<>& OnCoinSettingsChanged() { return RECoinSettings::OnCoinSettingsChanged(); }

    // Where the obstacle models lie among the built assets. Nothing reads the table; the editor
    // loads its models through the game's model tables.
    struct ResourceData {
        static constexpr const char* Lorry = "models/obstacles/lorry.glb";
        static constexpr const char* LorryWallRun = "models/obstacles/lorry_wall_run.glb";
        static constexpr const char* GrindRail = "models/obstacles/railing_side_1.glb";
        static constexpr const char* GrindRailLong = "models/obstacles/railing_side_3.glb";
        static constexpr const char* Kerb = "models/obstacles/railing_front_1.glb";
        static constexpr const char* Van = "models/obstacles/van.glb";
        static constexpr const char* Car = "models/obstacles/car.glb";
        static constexpr const char* Container = "models/obstacles/container_closed_1_blue.glb";
        static constexpr const char* ContainerOpen = "models/obstacles/container_open_1_blue.glb";
        static constexpr const char* ContainerWallRun = "models/obstacles/container_wall_run.glb";
        static constexpr const char* RampLow = "models/obstacles/ramp_low.glb";
        static constexpr const char* RampMid = "models/obstacles/ramp_mid.glb";
        static constexpr const char* RampHigh = "models/obstacles/ramp_high.glb";
        static constexpr const char* Springboard = "models/obstacles/springboard.glb";
        static constexpr const char* TrafficBarrier = "models/obstacles/suburb_three_lane.glb";
        static constexpr const char* LaneBlock = "models/obstacles/suburb_block.glb";
        static constexpr const char* DuckSign = "models/obstacles/suburb_slide.glb";
        static constexpr const char* JumpSign = "models/obstacles/suburb_jump_1.glb";
    };

    // Labels in green, and buttons in red for what deletes.
    static const REGUIStyle& LabelSelectedStyle();
    static const REGUIStyle& ButtonRedStyle();
    // What the editor's lines are drawn with: unlit vertex colours over everything else.
    static const eng::MaterialParams& LineMaterial();
};

} // namespace fq
