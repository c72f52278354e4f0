#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "services/utility/device_profiles.h"
#include "services/utility/drawing_settings.h"
#include "services/utility/extension_methods.h"
#include "services/utility/float_extensions.h"
#include "services/utility/generic_extensions.h"
#include "services/utility/wf_utility.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace fq {
namespace {

TEST(WFUtilityTest, BezierIsTheLineForTwoPointsAndClampsT) {
    const std::vector<eng::Vec3> line = {{0, 0, 0}, {2, 4, 0}};
    EXPECT_EQ(WFUtility::Bezier(line, 0.25f), eng::Vec3(0.5f, 1, 0));
    EXPECT_EQ(WFUtility::Bezier(line, 1.5f), eng::Vec3(2, 4, 0));
    const std::vector<eng::Vec3> curve = {{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    EXPECT_EQ(WFUtility::Bezier(curve, 0.5f), eng::Vec3(1, 1, 0));
    EXPECT_EQ(WFUtility::Bezier({}, 0.5f), eng::Vec3(0));
    EXPECT_EQ(WFUtility::Bezier(std::span(curve).first(1), 0.7f), eng::Vec3(0));
}

TEST(WFUtilityTest, NextOccurringDayStaysInTheSundayToSaturdayWeek) {
    const eng::DateTime wednesday = eng::DateTime::FromParts(2024, 5, 15, 15, 0, 0);
    ASSERT_EQ(wednesday.DayOfWeek(), eng::DayOfWeek::Wednesday);
    EXPECT_EQ(WFUtility::GetNextOccurringDay(wednesday, eng::DayOfWeek::Monday),
              eng::DateTime::FromParts(2024, 5, 13));
    EXPECT_EQ(WFUtility::GetNextOccurringDay(wednesday, eng::DayOfWeek::Monday, eng::TimeSpan::FromHours(10)),
              eng::DateTime::FromParts(2024, 5, 20, 10));
    EXPECT_EQ(WFUtility::GetNextOccurringDay(wednesday, eng::DayOfWeek::Friday, eng::TimeSpan::FromHours(10)),
              eng::DateTime::FromParts(2024, 5, 17, 10));
}

TEST(WFUtilityTest, ScramblesStayPrintableAndAreRepeatable) {
    const std::string text = " Az~09";
    const std::string plain = WFUtility::ScrambleString(text);
    const std::string flip = WFUtility::ScrambleStringFlip(text);
    ASSERT_EQ(plain.size(), text.size());
    ASSERT_EQ(flip.size(), text.size());
    for (char c : plain + flip) {
        EXPECT_GE(c, 32);
        EXPECT_LE(c, 126);
    }
    EXPECT_EQ(plain[0], ' '); // held at the low end
    EXPECT_EQ(flip, WFUtility::ScrambleStringFlip(text));
    EXPECT_NE(WFUtility::ScrambleStringFlip("ab"), WFUtility::ScrambleStringFlip("ba"));
}

TEST(WFUtilityTest, DevicesAndScreens) {
    const float macDpi = DeviceProfiles::GetDeviceDPI("Macmini5,1", 160.0f);
    EXPECT_EQ(WFUtility::TouchInputModifier(macDpi), 1.0f);
    EXPECT_EQ(DeviceProfiles::GetDeviceDPI("samsung GT-I9300", 400.0f), 200.0f);
    EXPECT_EQ(WFUtility::TouchInputModifier(DeviceProfiles::GetDeviceDPI("unknown", 600.0f)), 0.5f);
    EXPECT_TRUE(DeviceProfiles::IsCurrentDeviceRequiringFPSThrottle("motorola MotoA953"));
    EXPECT_FALSE(DeviceProfiles::IsCurrentDeviceHighEnd("unknown"));
    DrawingSettings::DetectDimensions(960, 1920);
    EXPECT_EQ(DrawingSettings::WidthMultiplier(), 1.5f);
    EXPECT_EQ(DrawingSettings::HeightMultiplier(), 2.0f);
    EXPECT_EQ(DrawingSettings::ScaleMultiplier(), 1.5f);
    EXPECT_EQ(WFUtility::NumberWithCommas(-1234567), "-1,234,567");
}

TEST(ExtensionsTest, TextsNumbersAndVectors) {
    const std::string_view ends[] = {".json", ".TXT"};
    EXPECT_TRUE(ExtensionMethods::EndsWith("a.json", ends));
    EXPECT_FALSE(ExtensionMethods::EndsWith("a.txt", ends));
    EXPECT_TRUE(ExtensionMethods::EndsWith("a.txt", true, ends));
    EXPECT_TRUE(ExtensionMethods::StartsWith("Tile_3", std::span<const std::string_view>(ends).first(0)) ==
                false);
    EXPECT_TRUE(ExtensionMethods::LessOrMore(-0.1f, 0.0f, 1.0f));
    EXPECT_FALSE(ExtensionMethods::LessOrMore(1, 0, 1));
    EXPECT_TRUE(GenericExtensions::EqualsOr(3, {1, 2, 3}));
    EXPECT_FALSE(GenericExtensions::EqualsOr(4, {1, 2, 3}));
    EXPECT_TRUE(GenericExtensions::EqualsOrdinal("GB", "gb", true));
    EXPECT_FALSE(GenericExtensions::EqualsOrdinal("GB", "gb", false));
    std::vector<int> values = {4, 5, 6};
    EXPECT_EQ(GenericExtensions::LastItem(values), 6);
    eng::Random random(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(GenericExtensions::EqualsOr(GenericExtensions::Random(values, random), {4, 5, 6}));
    EXPECT_EQ(Vector3X::AddY({1, 2, 3}, 0.5f), eng::Vec3(1, 2.5f, 3));
    EXPECT_EQ(ColorX::SetAlpha({1, 0.5f, 0, 1}, 0.25f), eng::Vec4(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(FloatExtensions::FloatForeignCharacterParse("1.5"), 1.5f);
    EXPECT_FALSE(FloatExtensions::FloatForeignCharacterParse("1,5x").has_value());
    const std::string uneven = ExtensionMethods::ToUnEveN("abcdefghij", random);
    EXPECT_TRUE(GenericExtensions::EqualsOrdinal(uneven, "ABCDEFGHIJ", true));
}

TEST(ExtensionsTest, ObjectsFoundIgnoringCaseAndDuplicated) {
    eng::Engine engine;
    engine.Scenes().Register("s", [](eng::Scene&) {});
    eng::Scene& scene = *engine.Scenes().LoadNow("s");
    eng::Object& root = scene.CreateObject("Root");
    eng::Object& hidden = scene.CreateObject("Panel", &root);
    eng::Object& button = scene.CreateObject("PlayButton", &hidden);
    hidden.SetActive(false);
    EXPECT_EQ(ExtensionMethods::FindObject(root, "playbutton"), &button);
    EXPECT_EQ(ExtensionMethods::FindObject(root, "root"), &root);
    EXPECT_EQ(ExtensionMethods::FindObject(root, "missing"), nullptr);
    WFUtility::MoveToLayer(root, 5);
    EXPECT_EQ(button.Layer(), 5);

    struct Marker : eng::Behaviour {};
    eng::Scene::RegisterCopyable<Marker>();
    // The copy stands beside its source: a panel's copy stays in the panel's list.
    root.SetPosition({1, 2, 3});
    hidden.SetLocalPosition({0, 1, 0});
    hidden.SetLocalScale({2, 2, 2});
    Marker& marker = hidden.AddComponent<Marker>();
    Marker* copy = GenericExtensions::Duplicate(marker);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(&copy->GetObject(), &hidden);
    EXPECT_EQ(copy->GetObject().Parent(), &root);
    EXPECT_EQ(copy->GetObject().Position(), eng::Vec3(1, 3, 3));
    EXPECT_EQ(copy->GetObject().LocalScale(), eng::Vec3(2, 2, 2));
}

} // namespace
} // namespace fq
