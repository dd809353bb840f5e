/*
 * Keeps two toggles on the stage and passes their state to the sound manager. The constructor
 * makes each clip, places it and attaches three listeners; clicks flip a flag, and the hover
 * handlers read the same flag to choose a frame. A toggle whose art could not be made stays null,
 * and the methods skip it. The parent is held weakly, so the toggles do not keep the stage alive.
 */
#include "engine/gui/SoundButton.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "game/sound/SoundManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"

#include <exception>
#include <iostream>

namespace {

int upFrame(bool on) {
    return on ? SoundButton::ON : SoundButton::OFF;
}

int hoverFrame(bool on) {
    return on ? SoundButton::ON_HOVER : SoundButton::OFF_HOVER;
}

} // namespace

SoundButton::SoundButton(display::DisplayObjectContainer& parent)
    : SoundButton(parent, art::Library::instance()) {}

SoundButton::SoundButton(display::DisplayObjectContainer& parent, const art::Library& library)
    : parent_(std::static_pointer_cast<display::DisplayObjectContainer>(parent.shared())) {
    music_ = make(library, "MusicButtonSprite");
    sound_ = make(library, "SoundButtonSprite");
    // If the music toggle could not be made, the effects toggle takes its place.
    double soundX = MUSIC_X;
    if (music_) {
        music_->setX(MUSIC_X);
        music_->setY(MUSIC_Y);
        parent.addChild(music_);
        // The scaled width: the effects toggle keeps its gap whatever the art's size.
        soundX = MUSIC_X + music_->width() + GAP;
        listen(*music_, musicIds_, &SoundButton::clickMusic, musicOn_);
    }
    if (sound_) {
        sound_->setX(soundX);
        sound_->setY(MUSIC_Y);
        parent.addChild(sound_);
        listen(*sound_, soundIds_, &SoundButton::clickSound, soundOn_);
    }
}

SoundButton::~SoundButton() {
    // The ids are read in the order listen stored them: click, roll over, roll out.
    for (auto [clip, ids] : {std::pair{music_.get(), musicIds_}, std::pair{sound_.get(), soundIds_}}) {
        if (!clip) continue;
        clip->removeEventListener(display::MouseEvent::CLICK, ids[0]);
        clip->removeEventListener(display::MouseEvent::ROLL_OVER, ids[1]);
        clip->removeEventListener(display::MouseEvent::ROLL_OUT, ids[2]);
        // Only at the end of the run: nothing is left on the stage that no one drives.
        clip->removeFromParent();
    }
}

std::shared_ptr<display::MovieClip> SoundButton::make(const art::Library& library, const char* symbol) {
    std::shared_ptr<display::MovieClip> clip;
    // An art error costs only this one toggle: null is returned and the other is still made.
    try {
        clip = library.createClip(symbol);
    } catch (const std::exception& e) {
        std::cerr << "the sound toggle " << symbol << " cannot be made: " << e.what() << "\n";
        return nullptr;
    }
    clip->setName(symbol);
    // The scale has to be set here, before the constructor reads the music toggle's width to place
    // the effects toggle.
    clip->setScaleX(SCALE);
    clip->setScaleY(SCALE);
    clip->gotoAndStop(ON);
    clip->setButtonMode(true);
    clip->setUseHandCursor(true);
    return clip;
}

// The flag is taken by reference because the hover handlers outlive this call and must see later
// clicks. It therefore has to be a member such as musicOn_, not a temporary. The handlers are
// stored on the clip itself, so they keep a plain pointer to it.
void SoundButton::listen(display::MovieClip& clip, display::ListenerId (&ids)[3],
                         void (SoundButton::*click)(), const bool& on) {
    display::MovieClip* c = &clip;
    ids[0] = clip.addEventListener(display::MouseEvent::CLICK,
                                   [this, click](display::Event&) { (this->*click)(); });
    ids[1] = clip.addEventListener(display::MouseEvent::ROLL_OVER,
                                   [c, &on](display::Event&) { c->gotoAndStop(hoverFrame(on)); });
    ids[2] = clip.addEventListener(display::MouseEvent::ROLL_OUT,
                                   [c, &on](display::Event&) { c->gotoAndStop(upFrame(on)); });
}

void SoundButton::clickMusic() {
    musicOn_ = !musicOn_;
    // Shows the plain frame even though the pointer is still over the toggle: a click at frame 2
    // (on, hovered) leads to frame 3 (off), and frame 4 appears only at the next roll over.
    if (music_) music_->gotoAndStop(upFrame(musicOn_));
    if (SoundManager* manager = SoundManager::instance()) manager->switchMusic(musicOn_);
}

void SoundButton::clickSound() {
    soundOn_ = !soundOn_;
    if (sound_) sound_->gotoAndStop(upFrame(soundOn_));
    if (SoundManager* manager = SoundManager::instance()) manager->switchEffects(soundOn_);
}

void SoundButton::reload(display::DisplayObjectContainer*, bool) {
    // Raising music first and effects second keeps the two in the order the constructor added
    // them.
    bringToTop(music_);
    bringToTop(sound_);
}

void SoundButton::bringToTop(const std::shared_ptr<display::MovieClip>& clip) {
    if (!clip) return;
    // Only a clip that still has a parent can be raised among its siblings.
    if (clip->parent()) {
        GameConst::reloadSprite(*clip);
        return;
    }
    // Taken off by someone else: put it back where it belongs rather than lose the toggle.
    if (auto parent = parent_.lock()) parent->addChild(clip);
}
