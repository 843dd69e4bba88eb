// ClipPlayer: plays a TransformClip on its own object's local pose — camera pans and simple keyed
// motions. Only the channels the clip has keys for are set; the rest of the pose is left alone.
//
// A disabled player (or one on an inactive object) holds its pose and its place in the clip, and
// carries on from there when enabled again: switching the component off is how a camera's drift
// is paused and switching it on resumes it.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/TransformClip.h"
#include "engine/core/Event.h"

namespace rg {

enum class ClipWrap {
    Once,  // stops on the last key and sends onEnd
    Loop,  // starts over from the first key, without end
};

class ClipPlayer final : public AnimatedComponent {
  public:
    ClipPlayer() = default;
    ClipPlayer(std::shared_ptr<const TransformClip> clip, ClipWrap wrap);

    // --- Clip
    void setClip(std::shared_ptr<const TransformClip> clip, ClipWrap wrap);  // stops playing
    const TransformClip* clip() const { return clip_.get(); }
    ClipWrap wrap() const { return wrap_; }

    // --- Playing
    void play();  // from the first key, posing the object there at once; no clip: ignored
    void stop();  // holds the present pose; sends no onEnd
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }  // seconds into the clip
    // Sent once each time a Once clip reaches its last key.
    Event<>& onEnd() { return onEnd_; }

    void advance(float seconds) override;
    std::string describe() const override;

  private:
    void pose();

    std::shared_ptr<const TransformClip> clip_;
    ClipWrap wrap_ = ClipWrap::Once;
    bool playing_ = false;
    float time_ = 0;
    Event<> onEnd_;
};

}  // namespace rg
