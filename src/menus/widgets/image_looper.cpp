/*
 * Enabling starts a routine that puts each sprite on the image in turn and waits between them;
 * disabling stops it.
 */
#include "menus/widgets/image_looper.h"

#include "engine/scene/object.h"
#include "engine/ui/widgets/image.h"

namespace fq {

void ImageLooper::FindImage() {
    if (!image)
        if (auto* own = GetObject().GetComponent<eng::ui::Image>())
            image = eng::Ref<eng::ui::Image>(own);
}

void ImageLooper::ShowPicture(size_t index) {
    if (eng::ui::Image* img = image.Get(); img && index < sprites.size()) {
        img->SetSvg(sprites[index]);
        shown_ = static_cast<int>(index);
    }
}

void ImageLooper::ResetImage() {
    FindImage();
    ShowPicture(0);
}

void ImageLooper::OnEnable() {
    FindImage();
    // The wait is copied once, so a change to waitTime counts from the next enable.
    wait_ = waitTime;
    loop_ = StartRoutine(Loop());
}

void ImageLooper::OnDisable() {
    StopRoutine(loop_);
    loop_ = {};
}

eng::Routine ImageLooper::Loop() {
    while (GetObject().ActiveInHierarchy()) {
        for (size_t i = 0; i < sprites.size(); ++i) {
            ShowPicture(i);
            co_await eng::WaitRealSeconds{wait_};
        }
        // With no sprites the inner loop never waits, and this keeps the outer one from spinning
        // forever within one frame.
        co_await eng::NextFrame{};
    }
}

} // namespace fq
