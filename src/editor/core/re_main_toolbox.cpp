// The editor's interface pass: the header, the toolbox column, the workspace hierarchy, the
// inspector of the single selection and the floating windows, all laid out in virtual units of
// the 1280 x 800 reference screen and scaled to the window.
#include "editor/core/re_base_instance.h"
#include "editor/core/re_file_browser.h"
#include "editor/core/re_main.h"
#include "editor/core/re_settings.h"
#include "editor/core/re_utility.h"
#include "editor/files/re_mega_ramp_settings.h"
#include "editor/instances/re_segment_instance.h"
#include "editor/instances/re_tile_instance.h"
#include "editor/windows/base_window.h"
#include "editor/windows/confirmation_dialog.h"
#include "editor/windows/create_segment_dialog.h"
#include "editor/windows/create_tile_dialog.h"
#include "editor/windows/debug_log_window.h"
#include "editor/windows/global_coin_settings_window.h"
#include "editor/windows/segment_explorer_window.h"
#include "editor/windows/tile_explorer_window.h"
#include "engine/core/culture.h"
#include "engine/engine.h"
#include "engine/ui/imgui/gui_items.h"
#include "state/game_constants.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>
#include <string>

namespace fq {

namespace {

// Position and size are set anew on every pass, so the user cannot move or resize a panel and
// ImGui stores no settings for it.
constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                         ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                         ImGuiWindowFlags_NoSavedSettings;
constexpr float kGap = 24.0f; // virtual units between groups of the toolbox

const ImVec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const ImVec4 kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
const ImVec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// A panel at a virtual rectangle.
bool BeginPanel(const char* id, float x, float y, float width, float height, ImGuiWindowFlags extra = 0) {
    // Each axis has its own factor: at a horizontal scale of 1.5, a panel at x = 118 starts at
    // pixel 177.
    const eng::Vec3 s = REMain::guiScale;
    ImGui::SetNextWindowPos(ImVec2(x * s.x, y * s.y));
    ImGui::SetNextWindowSize(ImVec2(width * s.x, height * s.y));
    // The result only says whether the contents are worth drawing. ImGui::End has to follow in
    // either case, so callers keep it outside their if.
    return ImGui::Begin(id, nullptr, kPanelFlags | extra);
}

// A gap of `units` between the control above and the one below: the spacing that ImGui leaves
// after each of them is part of it.
void Gap(float units) {
    // ImGui puts one spacing before the dummy and one after it. At scale 1 with a spacing of 4, a
    // gap of 24 needs a dummy of 16, as 4 + 16 + 4 = 24. Gaps smaller than the two spacings end at
    // a dummy of zero height.
    const float spacing = ImGui::GetStyle().ItemSpacing.y;
    ImGui::Dummy(ImVec2(0.0f, std::max(units * REMain::guiScale.y - 2.0f * spacing, 0.0f)));
}

// The skin's paddings, spacings and bars grow and shrink with the interface, as its font does,
// for the length of one interface pass.
class ScaledStyle {
public:
    explicit ScaledStyle(float factor) {
        // This refers to the live style, yet no value is scaled twice: each push changes only its
        // own variable, after that variable has been read.
        const ImGuiStyle& style = ImGui::GetStyle();
        const auto scaled = [factor](ImVec2 v) { return ImVec2(v.x * factor, v.y * factor); };
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, scaled(style.WindowPadding));
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, scaled(style.FramePadding));
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, scaled(style.ItemSpacing));
        ImGui::PushStyleVar(ImGuiStyleVar_ItemInnerSpacing, scaled(style.ItemInnerSpacing));
        ImGui::PushStyleVar(ImGuiStyleVar_IndentSpacing, style.IndentSpacing * factor);
        ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, style.ScrollbarSize * factor);
        ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, style.GrabMinSize * factor);
    }
    ~ScaledStyle() { ImGui::PopStyleVar(kPushed); }
    // Not copyable, since a second object would pop the same seven variables again and unbalance
    // ImGui's style stack.
    ScaledStyle(const ScaledStyle&) = delete;
    ScaledStyle& operator=(const ScaledStyle&) = delete;

private:
    // Must equal the number of PushStyleVar calls in the constructor; change both together.
    static constexpr int kPushed = 7;
};

bool PointerInWindow() {
    // Asks about the current window, so it belongs between Begin and End. The flags count child
    // windows as inside and keep the answer true while a control here is being held down.
    return ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows |
                                  ImGuiHoveredFlags_AllowWhenBlockedByActiveItem);
}

// A toolbox button across the column; answers the left mouse button only.
bool ToolButton(const char* label) {
    // A width of -FLT_MIN is ImGui's way to stretch an item to the right edge of the content area.
    const bool pressed = ImGui::Button(label, ImVec2(-FLT_MIN, 0.0f));
    eng::gui::NoteLastItem(label);
    return pressed;
}

// A number in the text, as the fields accept it: the whole text, finite.
bool ParseNumber(const std::string& text, float& out) {
    // Outer spaces are dropped and a leading plus is stepped over, because from_chars accepts
    // neither. " +1.5 " gives 1.5; "1.5x" fails because the parse stops before the end, and "inf"
    // fails the finite test. On failure the output may already have been written, so callers must
    // go by the result.
    const char* first = text.data();
    const char* last = text.data() + text.size();
    while (first < last && *first == ' ')
        ++first;
    while (last > first && last[-1] == ' ')
        --last;
    if (first == last)
        return false;
    if (*first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last && std::isfinite(out);
}

std::string N(double value, int decimals) {
    return eng::culture::FormatThousandsFixed(value, decimals);
}

} // namespace

void REMain::RecomputeGuiScale() {
    const eng::Engine& engine = GetEngine();
    // A frame size of zero or less falls back to the reference size, which keeps the scale above
    // zero.
    const float width = static_cast<float>(engine.FrameWidth() > 0 ? engine.FrameWidth() : 1280);
    const float height = static_cast<float>(engine.FrameHeight() > 0 ? engine.FrameHeight() : 800);
    // The axes scale independently: against the 1280 x 800 reference, a 1920 x 1000 frame with
    // guiSlide 1 gives 1.5 across and 1.25 down. guiSlide multiplies both.
    guiScale = {width / originalWidth * guiSlide, height / originalHeight * guiSlide, 1.0f};
}

bool REMain::ApplyGuiSlide(std::string_view text) {
    // Only a positive scale: zero or less would shrink the interface to nothing or turn it
    // inside out, with no way back.
    float value = 0.0f;
    if (!ParseNumber(std::string(text), value) || value <= 0.0f)
        return false;
    // The order matters: the scale is computed from guiSlide, and HandleScreenSizeChange runs once
    // the new scale is in place.
    guiSlide = value;
    RecomputeGuiScale();
    HandleScreenSizeChange();
    return true;
}

// Runs one interface pass. Scale, font and style are set first because every panel measures with
// them, and the style object lives to the end of the function, so the floating windows are scaled
// too. In testing mode nothing is drawn and no state is touched.
void REMain::OnGui() {
    if (IsInTestingMode)
        return;
    InGuiPass = true;
    RecomputeGuiScale();
    // Font and paddings have a single factor, so the smaller axis decides: with 1.5 across and
    // 1.25 down, text is drawn at 1.25 and still fits the tighter direction.
    const float factor = std::min(guiScale.x, guiScale.y);
    ImGui::GetIO().FontGlobalScale = factor;
    const ScaledStyle style(factor);
    REUtility::DrawCalls = 0;

    DrawHeader();
    DrawToolbox();
    DrawHierarchy();
    if (m_SelectedHierarchyObjects.size() == 1) {
        // An owning copy, so the object survives its own inspector even if drawing it changes the
        // selection.
        const ObjectPtr selected = m_SelectedHierarchyObjects.front();
        // The draw call stands to the left of ||; the other way round, a flag that is already true
        // would skip drawing the inspector.
        HasInteractedWithGUILastFrame = selected->DoDrawInspectorWindow() || HasInteractedWithGUILastFrame;
    }
    if (drawFileExplorer)
        DrawFileExplorer();
    if (m_fileBrowser) {
        // Kept alive over its own draw: the answer drops it.
        const std::shared_ptr<REFileBrowser> browser = m_fileBrowser;
        if (std::optional<std::string> chosen = browser->Draw())
            OnFileSelected(*chosen);
    }
    BaseWindow::DrawAllWindows();
    InGuiPass = false;
}

void REMain::DrawHeader() {
    const eng::Vec2 screen = VirtualScreenSize();
    // A see-through area: only its outlined labels show over the scene.
    ImGui::SetNextWindowBgAlpha(0.0f);
    // NoInputs lets the pointer through to the scene, and the header never sets
    // HasInteractedWithGUILastFrame.
    if (BeginPanel("##Header", 118.0f, 0.0f, 600.0f, screen.y,
                   ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoBackground |
                       ImGuiWindowFlags_NoScrollbar)) {
        const RunSpeedRange& speeds = RunSpeeds();
        REUtility::Label("Ved Idiz Level Editor");
        REUtility::Label("Build: " + std::string(GameConstants::VersionNumber));
        Gap(40.0f);
        REUtility::Label("Cam Zoom: " + N(m_CameraZoom, 2) + "   /   Cam Height: " + N(m_CameraHeight, 2));
        REUtility::Label("Grid Size: " + N(RESettings::Gridstep, 1));
        REUtility::Label("Testing Speeds: Min[" + N(speeds.MinSpeed, 3) + "] / Current[" +
                         N(TestingSpeed, 3) + "] / Max[" + N(speeds.MaxSpeed, 3) + "]");
        Gap(40.0f);
        REUtility::Label("Using Local Data");
    }
    ImGui::End();
}

void REMain::DrawToolbox() {
    const eng::Vec2 screen = VirtualScreenSize();
    if (BeginPanel("##Toolbox", 0.0f, 0.0f, RESettings::ToolboxWidth, screen.y,
                   ImGuiWindowFlags_AlwaysVerticalScrollbar)) {
        if (ToolButton("New Seg."))
            BaseWindow::GetWindow<CreateSegmentDialog>().Open();
        if (ToolButton("New Tile")) {
            CreateTileDialog& dialog = BaseWindow::GetWindow<CreateTileDialog>();
            // The dialog may still carry the segment of an earlier use; clearing it makes this a
            // tile without a target segment.
            dialog.SegmentToAddTo.reset();
            dialog.Open();
        }
        Gap(kGap);
        if (ToolButton("Save"))
            Save(TempFileName, false, false, true);
        if (ToolButton("Load"))
            LoadFromResources();
        // While a file browser is open the left side is false, so the button is not even drawn and
        // no second import can be asked for.
        if (!m_fileBrowser && ToolButton("Import"))
            drawFileExplorer = true;
        if (ToolButton("Export"))
            Export(TempFileName);
        Gap(kGap);
        if (ToolButton("Coin Sett."))
            BaseWindow::GetWindow<GlobalCoinSettingsWindow>().Open();
        Gap(kGap);
        if (ToolButton("Segments"))
            BaseWindow::GetWindow<SegmentExplorerWindow>().Open();
        if (ToolButton("Tiles"))
            BaseWindow::GetWindow<TileExplorerWindow>().Open();
        Gap(kGap);
        // Queued instead of called, so the test does not start in the middle of this pass with
        // panels still open.
        if (ToolButton("Test"))
            PendingGUIOperations.push_back([this] { StartTest(); });
        Gap(kGap);
        if (ToolButton("Logs"))
            BaseWindow::GetWindow<DebugLogWindow>().Open();
        Gap(kGap);
        ImGui::PushStyleColor(ImGuiCol_Text, kRed);
        const bool nuke = ToolButton("NUKE");
        // Popped straight after the button, before anything else is drawn, so that only this label
        // is red and the colour stack stays balanced whether or not it was pressed.
        ImGui::PopStyleColor();
        if (nuke)
            BaseWindow::GetWindow<ConfirmationDialog>().Open(
                "WARNING!!!\n\nContinuing with this action will wipe all tile and segment data!!!\n\nAre you "
                "sure "
                "you want to do this?",
                "NUKE", [] {
                    // The editor is looked up when the dialog is answered, not captured when it
                    // opens; if there is none by then, nothing happens.
                    if (REMain* editor = Instance)
                        editor->NukeJsonDataPlease();
                });
        Gap(kGap);

        REUtility::Label("Starting\nTheme:");
        const int theme = themeDropDown.List(themeDropdownContent);
        // The index is cast straight to the enum, so the drop-down entries must stand in the order
        // of enCellTheme. An index outside the list leaves the theme unchanged.
        if (theme >= 0 && theme < static_cast<int>(themeDropdownContent.size()))
            startingTheme = static_cast<enCellTheme>(theme);
        Gap(kGap);

        REUtility::Label("==MEGA==\n==RAMP==");
        // Draws one labelled field for a saved number. The text is rebuilt from the saved value on
        // each pass and handed to ApplyText on each pass, edited or not. The id needs its leading
        // "##", as NoteLastItem gets it without those two characters: "##MegaRampMin" is noted as
        // "MegaRampMin".
        const auto megaField = [](const char* label, const char* id, save::WFSaveFloat& saved) {
            REUtility::Label(label);
            std::string text = eng::culture::FormatReal(saved.Value());
            ImGui::SetNextItemWidth(40.0f * guiScale.x);
            ImGui::InputText(id, &text);
            eng::gui::NoteLastItem(id + 2); // the field by its id: the label above it has the text
            REMegaRampSettings::ApplyText(saved, text);
        };
        megaField("Min secs:", "##MegaRampMin", REMegaRampSettings::MegaRampMinSpawn());
        megaField("Max secs:", "##MegaRampMax", REMegaRampSettings::MegaRampMaxSpawn());
        Gap(kGap);

        REUtility::Label("=========");
        REUtility::Label("GUI Scale:");
        ImGui::SetNextItemWidth(-FLT_MIN);
        // The typed text lives in a member across passes, and the scale changes only on "Apply";
        // otherwise the interface would resize under the user at each keystroke.
        ImGui::InputText("##GuiScale", &delayedGuiSlide);
        eng::gui::NoteLastItem("GuiScale");
        float typedScale = 0.0f;
        // The button appears only while the text is a number. This test lets "0" or "-1" through;
        // ApplyGuiSlide refuses them and the old scale stays.
        if (ParseNumber(delayedGuiSlide, typedScale)) {
            // "Apply" answers any mouse button.
            const bool apply =
                ImGui::ButtonEx("Apply", ImVec2(-FLT_MIN, 0.0f),
                                ImGuiButtonFlags_MouseButtonLeft | ImGuiButtonFlags_MouseButtonRight |
                                    ImGuiButtonFlags_MouseButtonMiddle);
            eng::gui::NoteLastItem("Apply");
            if (apply)
                ApplyGuiSlide(delayedGuiSlide);
        }
        REUtility::Label("=========");
        // Combined with the old value, so that a true set by another panel is not lost.
        HasInteractedWithGUILastFrame = PointerInWindow() || HasInteractedWithGUILastFrame;
    }
    ImGui::End();
}

// Draws the column at the right edge as two panels, so the heading stays in place while the list
// below scrolls. The pointer counts as on the interface if it is in either one.
void REMain::DrawHierarchy() {
    const eng::Vec2 screen = VirtualScreenSize();
    const float left = screen.x - RESettings::HierarchyWidth;
    bool pointerInside = false;
    if (BeginPanel("##WorkspaceHeader", left, 0.0f, RESettings::HierarchyWidth,
                   RESettings::WindowHeaderHeight, ImGuiWindowFlags_NoScrollbar)) {
        REUtility::Label("Workspace", RESettings::LabelSelectedStyle());
        pointerInside = PointerInWindow();
    }
    ImGui::End();
    // Rows are fitted to the column (long names shortened), so the list scrolls only downwards,
    // and texts wrap at the column's visible edge.
    if (BeginPanel("##Workspace", left, RESettings::WindowHeaderHeight, RESettings::HierarchyWidth,
                   screen.y - RESettings::WindowHeaderHeight)) {
        if (m_WorkspaceSegments.empty() && m_WorkspaceTiles.empty()) {
            ImGui::PushTextWrapPos(0.0f);
            const char* hint =
                "Add a new Segment / Tile to the workspace to get started. Use the toolbar to do so.";
            ImGui::TextUnformatted(hint);
            eng::gui::NoteLastItem(hint);
            ImGui::PopTextWrapPos();
        } else {
            // Copies: a row's click only queues, but a window's answer may change the lists.
            const std::vector<SegmentPtr> segments = m_WorkspaceSegments;
            for (const SegmentPtr& segment : segments)
                segment->DoDrawGUIInHierarchy(0);
            const std::vector<TilePtr> tiles = m_WorkspaceTiles;
            for (const TilePtr& tile : tiles) {
                // A loose tile belongs to no segment, so a parent left from earlier is cleared
                // before its row is drawn.
                tile->CurrentParent.reset();
                tile->DoDrawGUIInHierarchy(0);
            }
        }
        // ImGui reports the scroll of the current window, so this has to be read before End.
        m_WorkspaceHierarchyScrollVector = {ImGui::GetScrollX(), ImGui::GetScrollY()};
        pointerInside = pointerInside || PointerInWindow();
    }
    ImGui::End();
    HasInteractedWithGUILastFrame = pointerInside || HasInteractedWithGUILastFrame;
}

// Draws into whichever ImGui window is current, so the caller must have one open.
void REMain::DrawPolyCountWarning() {
    ImGui::TextColored(kWhite, "####### Average poly counts high on following segments ####### ");
    bool any = false;
    for (const SegmentPtr& segment : m_MasterSegments) {
        const size_t tiles = segment->Tiles().size();
        // An empty segment has no average, and going on would divide by zero.
        if (tiles == 0)
            continue;
        // MaxPolyCount is spread over the number of tiles: 9000 over 3 tiles gives 3000. The line
        // appears only strictly above PolyCountWarning, and turns from yellow to red strictly
        // above PolyCountError.
        const float average = static_cast<float>(segment->MaxPolyCount()) / static_cast<float>(tiles);
        if (average <= static_cast<float>(RESettings::PolyCountWarning))
            continue;
        any = true;
        const std::string line =
            "'" + segment->Name() + "' Average Poly Count: " + eng::culture::FormatReal(average);
        // The text goes in as an argument to "%s" because a segment name may contain a percent
        // sign, which would be read as a format instruction.
        ImGui::TextColored(average > static_cast<float>(RESettings::PolyCountError) ? kRed : kYellow, "%s",
                           line.c_str());
    }
    // Set afresh on each call, so the warning state clears once no segment is over the limit.
    m_PolyWarning = any;
}

} // namespace fq
