#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "msgbox_fixture.h"

namespace fq {
namespace {

TEST_F(MsgBoxTest, QueuedBoxesOpenInTurnWithNoIdleFrameBetween) {
    Frame();
    WFMsgBox::Show("first", "one", T::YES_NO, Record("a"));
    WFMsgBox::Show("second", "two", T::OK, Record("b"));
    WFMsgBox::Show("Third", "three", T::YES_NO, Record("c"));
    EXPECT_FALSE(WFMsgBox::IsShowingDialog()); // only queued until the next step
    Frame();
    ASSERT_TRUE(WFMsgBox::IsShowingDialog());
    EXPECT_EQ(OpenTitle(), "FIRST");
    EXPECT_EQ(box->MainTextLabel->Value(), "one");

    box->ButtonYes->Click();
    EXPECT_EQ(OpenTitle(), "SECOND"); // at once, inside the answer
    box->ButtonOk->Click();
    EXPECT_EQ(OpenTitle(), "THIRD");
    box->ButtonNo->Click();
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
    EXPECT_EQ(answers, (std::vector<std::string>{A("a", R::YES), A("b", R::OK), A("c", R::NO)}));
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"forward", "forward", "forward"}));
    EXPECT_FALSE(box->PanelParent->ActiveSelf());
}

TEST_F(MsgBoxTest, HandlerThatShowsAnotherBoxSeesItOpenNextAndQueuedOnesFirst) {
    Frame();
    WFMsgBox::Show("a", "", T::OK, [this](R) {
        answers.push_back("a");
        WFMsgBox::Show("from handler", "", T::OK, Record("d"));
        EXPECT_TRUE(WFMsgBox::IsShowingDialog()); // still the answered box
    });
    Frame();
    box->ButtonOk->Click();
    EXPECT_EQ(OpenTitle(), "FROM HANDLER");

    // With another box already waiting, that one comes first.
    box->ButtonOk->Click();
    WFMsgBox::Show("x", "", T::OK, [](R) { WFMsgBox::Show("z", "", T::OK); });
    WFMsgBox::Show("y", "", T::OK);
    Frame();
    EXPECT_EQ(OpenTitle(), "X");
    box->ButtonOk->Click();
    EXPECT_EQ(OpenTitle(), "Y");
    box->ButtonOk->Click();
    EXPECT_EQ(OpenTitle(), "Z");
}

TEST_F(MsgBoxTest, EachWayOfAnsweringGivesItsResponseOnce) {
    enum class Way { Yes, No, Ok, Background, Back };
    struct Case {
        T type;
        Way way;
        R expected;
    };
    const Case cases[] = {
        {T::YES_NO, Way::Yes, R::YES}, {T::YES_NO, Way::No, R::NO}, {T::YES_NO, Way::Background, R::NO},
        {T::YES_NO, Way::Back, R::NO}, {T::OK, Way::Ok, R::OK},     {T::OK, Way::Background, R::OK},
        {T::OK, Way::Back, R::OK},
    };
    Frame();
    for (const Case& c : cases) {
        answers.clear();
        WFMsgBox::Show("t", "m", c.type, Record("r"));
        Frame();
        ASSERT_TRUE(WFMsgBox::IsShowingDialog());
        EXPECT_EQ(box->ButtonYes->GetObject().ActiveSelf(), c.type == T::YES_NO);
        EXPECT_EQ(box->ButtonOk->GetObject().ActiveSelf(), c.type == T::OK);
        switch (c.way) {
        case Way::Yes:
            box->ButtonYes->Click();
            box->ButtonYes->Click(); // a second click of the same frame
            break;
        case Way::No:
            box->ButtonNo->Click();
            break;
        case Way::Ok:
            box->ButtonOk->Click();
            break;
        case Way::Background:
            box->backgroundCloseButton->Click();
            break;
        case Way::Back:
            PressBack();
            break;
        }
        EXPECT_EQ(answers, std::vector<std::string>{A("r", c.expected)})
            << "type " << static_cast<int>(c.type) << " way " << static_cast<int>(c.way);
        EXPECT_FALSE(WFMsgBox::IsShowingDialog());
    }
}

TEST_F(MsgBoxTest, OpenBoxTakesTouchesMeantForTheScreenBeneath) {
    int behindClicks = 0;
    auto hook = behind->onClick.Subscribe([&] { ++behindClicks; });
    Frame();
    WFMsgBox::Show("t", "m", T::YES_NO, Record("r"));
    Frame(30); // eased in
    EXPECT_EQ(box->BackgroundImage->color >> 24, 255u);
    EXPECT_EQ(box->ScaleParent->LocalScale(), eng::Vec3(1.0f));

    const eng::Vec2 window(540.0f, 960.0f);
    canvas->Layout(window);
    const eng::Vec2 corner(20.0f, 940.0f); // on the dimmed background, off the card
    canvas->HandlePointer({0, corner, eng::ui::PointerPhase::Down});
    canvas->HandlePointer({0, corner, eng::ui::PointerPhase::Up});
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(answers, std::vector<std::string>{A("r", R::NO)});

    // The buttons are found by their field names.
    WFMsgBox::Show("t", "m", T::YES_NO, Record("s"));
    Frame(30);
    canvas->Layout(window);
    eng::ui::Button* yes = canvas->FindButton("yesButton");
    ASSERT_NE(yes, nullptr);
    const eng::Vec2 centre = yes->GetRect()->ScreenRect().Center();
    canvas->HandlePointer({0, centre, eng::ui::PointerPhase::Down});
    canvas->HandlePointer({0, centre, eng::ui::PointerPhase::Up});
    EXPECT_EQ(answers.back(), A("s", R::YES));
    EXPECT_EQ(behindClicks, 0);
}

TEST_F(MsgBoxTest, LongTextKeepsTheBoxInsideTheScreenAndItsTextInsideTheCard) {
    std::string text;
    for (int i = 0; i < 14; ++i)
        text += "A long notice that goes on and on about the weekly event and its many rules. ";
    Frame();
    for (const eng::Vec2 window : {eng::Vec2(540, 960), eng::Vec2(540, 1260), eng::Vec2(720, 960)}) {
        WFMsgBox::Show("A title long enough to need two lines", text, T::YES_NO, Record("r"));
        for (int i = 0; i < 30; ++i) {
            canvas->Layout(window);
            Frame();
        }
        eng::UiBatch batch;
        canvas->Build(window, batch); // drawn, so the labels lay out their text
        ASSERT_GT(box->MainTextLabel->LastLayout().extent.y, 100.0f);
        const eng::ui::Rect screen{eng::Vec2(0.0f), canvas->Size()};
        const eng::ui::Rect card = box->ScaleParent->GetComponent<eng::ui::RectTransform>()->LayoutRect();
        const eng::ui::Rect label =
            box->MainTextLabel->GetObject().GetComponent<eng::ui::RectTransform>()->LayoutRect();
        const eng::ui::Rect title =
            box->TitleLabel->GetObject().GetComponent<eng::ui::RectTransform>()->LayoutRect();
        EXPECT_EQ(screen.Intersect(card), card) << window.x << "x" << window.y;
        EXPECT_EQ(card.Intersect(label), label);
        EXPECT_FALSE(title.Overlaps(card));
        EXPECT_LE(box->MainTextLabel->LastLayout().extent.y, label.size.y + 0.5f);
        EXPECT_FALSE(box->ButtonYes->GetRect()->LayoutRect().Overlaps(label));
        box->ButtonYes->Click();
    }
}

TEST_F(MsgBoxTest, WithoutARequiredPartTheHandlerIsAnsweredAtOnce) {
    Frame();
    box->ButtonOk = {};
    WFMsgBox::Show("t", "m", T::OK, Record("ok"));
    WFMsgBox::Show("t", "m", T::YES_NO, Record("yesno"));
    WFMsgBox::Show("t", "m", T::GET, Record("get"));
    WFMsgBox::Show("t", "m", T::OK); // no handler: nothing
    EXPECT_EQ(answers, (std::vector<std::string>{A("ok", R::OK), A("yesno", R::YES), A("get", R::YES)}));
    EXPECT_TRUE(Warned("WFMsgBox: ButtonOk is null"));
    EXPECT_TRUE(Warned("WFMsgBox: Show() - Could not show message box so invoking function"));
    Frame();
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
}

TEST_F(MsgBoxTest, QueuedBoxWhosePartWentMissingIsDroppedSilently) {
    Frame();
    WFMsgBox::Show("t", "m", T::YES_NO, Record("r"));
    box->TitleLabel = {};
    Frame();
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(box->QueuedCount(), 0u);
}

TEST_F(MsgBoxTest, WithoutABoxOnlyAWarningIsWritten) {
    Frame();
    scene->Destroy(box->GetObject());
    Frame();
    EXPECT_EQ(WFMsgBox::Instance(), nullptr);
    WFMsgBox::Show("t", "m", T::OK, Record("r"));
    WFMsgBox::ShowReward("t", "coin.svg", 5.0f, Record("r"));
    WFMsgBox::CloseOpenMessageBox();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Warned("WFMsgBox: Show() - _Instance is null!!!"));
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
}

TEST_F(MsgBoxTest, CloseDropsTheQueueAndDismissesTheOpenBox) {
    Frame();
    WFMsgBox::Show("a", "", T::YES_NO, Record("a"));
    WFMsgBox::Show("b", "", T::OK, Record("b"));
    WFMsgBox::Show("c", "", T::OK, Record("c"));
    Frame();
    WFMsgBox::CloseOpenMessageBox();
    EXPECT_EQ(answers, std::vector<std::string>{A("a", R::NO)});
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
    Frame(3);
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
}

// A screen that asks on the back key (as the hub asks whether to quit), reading the key after
// the box has had its frame.
struct AsksOnBack : eng::Behaviour {
    int asked = 0;
    void LateUpdate() override {
        if (GetEngine().GetInput().KeyPressed("escape") && !WFMsgBox::IsShowingDialog()) {
            ++asked;
            WFMsgBox::Show("Are You Sure?", "", T::YES_NO);
        }
    }
};

TEST_F(MsgBoxTest, BackKeyThatAnswersTheBoxIsNotTakenAgainByTheScreenBeneath) {
    AsksOnBack& screen = root->AddComponent<AsksOnBack>();
    Frame();
    PressBack();
    ASSERT_EQ(screen.asked, 1);
    ASSERT_TRUE(WFMsgBox::IsShowingDialog());
    PressBack(); // answers the box No; the screen must not ask again
    Frame(3);
    EXPECT_EQ(screen.asked, 1);
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
}

TEST_F(MsgBoxTest, HandlerThatClosesTheBoxIsNotCalledTwice) {
    Frame();
    WFMsgBox::Show("a", "", T::YES_NO, [this](R r) {
        answers.push_back(A("a", r));
        WFMsgBox::CloseOpenMessageBox();
    });
    Frame();
    box->ButtonYes->Click();
    EXPECT_EQ(answers, std::vector<std::string>{A("a", R::YES)});
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
}

TEST_F(MsgBoxTest, RewardShowsAsGivenAndIsCollectedOnceAfterItsFlight) {
    Frame();
    WFMsgBox::ShowReward("Daily Reward", "coin.svg", 250.0f, Record("r"));
    ASSERT_TRUE(WFMsgBox::IsShowingDialog()); // nothing queued: opens inside the call
    EXPECT_EQ(box->TitleLabel->Value(), "Daily Reward");
    EXPECT_EQ(box->rewardText->Value(), "x250");
    EXPECT_FALSE(box->ScaleParent->ActiveSelf());
    EXPECT_TRUE(box->rewardParent->ActiveSelf());
    EXPECT_TRUE(box->ButtonGet->GetObject().ActiveSelf());
    EXPECT_FALSE(box->backgroundCloseButton->GetObject().ActiveSelf());
    EXPECT_FALSE(box->ButtonOk->GetObject().ActiveSelf());
    Frame(30);

    box->ButtonGet->Click();
    EXPECT_TRUE(box->Collecting());
    EXPECT_FALSE(box->ButtonGet->GetObject().ActiveSelf());
    PressBack(); // ignored while collecting
    WFMsgBox::CloseOpenMessageBox();
    EXPECT_TRUE(WFMsgBox::IsShowingDialog());
    Frame(30); // the flight takes about half a second
    EXPECT_EQ(sounds.played, std::vector<std::string>{"coin"});
    EXPECT_TRUE(answers.empty());
    Frame(40); // then the header pulses for about as long
    EXPECT_EQ(answers, std::vector<std::string>{A("r", R::OK)});
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"coin", "forward"}));
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
    EXPECT_EQ(box->headerImage->GetObject().LocalScale(), eng::Vec3(1.0f));
}

TEST_F(MsgBoxTest, RewardOfAnotherKindPlaysTheGemSoundAndWaitsForTheQueue) {
    Frame();
    WFMsgBox::Show("queued", "", T::OK, Record("q"));
    WFMsgBox::ShowReward("Gems", "gem.svg", 2.5f, Record("r"));
    EXPECT_FALSE(WFMsgBox::IsShowingDialog());
    Frame(); // the queued box opens, and the reward, no longer held back, replaces it
    EXPECT_EQ(box->CurrentMessage()->MsgType, T::GET);
    EXPECT_EQ(box->rewardText->Value(), "x2.5");
    PressBack(); // the back key collects a reward
    Frame(80);
    EXPECT_EQ(answers, std::vector<std::string>{A("r", R::OK)});
    EXPECT_EQ(sounds.played.front(), "gems");
}

TEST_F(MsgBoxTest, RewardAmountIsAPlainNumber) {
    Frame();
    const std::pair<float, const char*> cases[] = {
        {250.0f, "x250"}, {10000000.0f, "x10000000"}, {0.5f, "x0.5"}};
    for (const auto& [amount, shown] : cases) {
        WFMsgBox::ShowReward("t", "gem.svg", amount, {});
        EXPECT_EQ(box->rewardText->Value(), shown);
    }
}

TEST_F(MsgBoxTest, CloseButtonAnswersARewardNoWithoutItsFlight) {
    eng::Object& close = scene->CreateObject("Close", box->PanelParent.Get());
    close.AddComponent<eng::ui::RectTransform>();
    box->ButtonClose = close.AddComponent<eng::ui::Button>();
    Frame();
    WFMsgBox::ShowReward("t", "coin.svg", 1.0f, Record("r"));
    box->ButtonClose->Click();
    EXPECT_EQ(answers, std::vector<std::string>{A("r", R::NO)});
    Frame(80);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "coin"), 0);
}

TEST_F(MsgBoxTest, ExternalRequestNeedsATitleAndAMessage) {
    Frame();
    box->ShowOkDialogFromExternalRequest("no separator");
    EXPECT_EQ(box->QueuedCount(), 0u);
    box->ShowOkDialogFromExternalRequest("Notice#Servers restart soon#extra");
    Frame();
    EXPECT_EQ(OpenTitle(), "NOTICE");
    EXPECT_EQ(box->CurrentMessage()->Message, "Servers restart soon");
    EXPECT_EQ(box->CurrentMessage()->MsgType, T::OK);
}

} // namespace
} // namespace fq
