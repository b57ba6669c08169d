/*
 * Runs one question at a time. Ask draws a fresh pair, empties the typed text and opens the card;
 * Key edits that text, and on done compares it with the sum written in decimal. Done and Dismiss
 * both leave through Close, which hides the card and records the reason. The card object's active
 * state is the open flag, so Ask does nothing on an open card, and Key and Dismiss do nothing on a
 * closed one.
 */
#include "GrownUpsCard.h"

#include <algorithm>
#include <string>

#include "Animator.h"
#include "Engine.h"
#include "ParentalGate.h"
#include "UiImage.h"

namespace farm {

namespace {
// Two two-digit numbers whose ones carry over and whose sum still has two digits: a moment's
// thought for a grown-up, beyond a child who is learning to count.
constexpr int kLeast = 11, kSumMost = 99;

void ShowDigits(Object& holder, const std::string& digits) {
    for (size_t i = 0; i < 2 && i < holder.children().size(); ++i) {
        Object& place = *holder.children()[i];
        // A place beyond the text's end is switched off, so an empty text hides both.
        place.SetActive(i < digits.size());
        auto* image = place.GetComponent<UiImage>();
        if (i >= digits.size() || !image) continue;
        image->sprite = {std::string("digit_") + digits[i]};
        // Centred on the holder, one digit or two side by side.
        const float pitch = image->size.x * 0.95f;
        // Two digits land at -0.5 and +0.5 of the pitch, a single digit at 0.
        place.localPosition.x = (static_cast<float>(i) - (static_cast<float>(digits.size()) - 1) / 2) * pitch;
    }
}
}  // namespace

void ShowNumber(Object& holder, int number) {
    ShowDigits(holder, number < 0 ? std::string() : std::to_string(std::min(number, 99)));
}

const OperationTable& GrownUpsCard::Operations() const {
    static const OperationTable table = {Op("Ask", &GrownUpsCard::Ask), Op("Key", &GrownUpsCard::Key),
                                         Op("Dismiss", &GrownUpsCard::Dismiss)};
    return table;
}

void GrownUpsCard::NewSum() {
    Random& random = engine().random();
    int a = 0, b = 0;
    // Draws until the ones carry and the pair differs from the last one in either order: 27 + 45
    // passes (7 + 5 = 12), 21 + 45 is drawn again.
    do {
        a = random.Range(kLeast, kSumMost - kLeast + 1);
        b = random.Range(kLeast, kSumMost - a + 1);
    } while (a % 10 + b % 10 < 10 || (a == _a && b == _b) || (a == _b && b == _a));
    _a = a;
    _b = b;
}

void GrownUpsCard::Ask() {
    if (!card || isOpen()) return;
    NewSum();
    _typed.clear();
    if (Object* o = first.get()) ShowNumber(*o, _a);
    if (Object* o = second.get()) ShowNumber(*o, _b);
    ShowTyped();
    card->SetActive(true);
    if (auto* anim = card->GetComponent<Animator>()) anim->Play("Show", 0);
    engine().Record("ui", "grown-ups card " + std::to_string(_a) + " + " + std::to_string(_b));
}

void GrownUpsCard::ShowTyped() {
    if (Object* o = typed.get()) ShowDigits(*o, _typed);
}

void GrownUpsCard::Key(int key) {
    if (!isOpen()) return;
    if (key >= 0 && key <= 9) {
        if (static_cast<int>(_typed.size()) < kDigitsTyped) _typed += static_cast<char>('0' + key);
    } else if (key == kErase) {
        if (!_typed.empty()) _typed.pop_back();
    } else if (key == kDone) {
        if (_typed.empty()) return;  // nothing typed yet: not an answer
        if (_typed != std::to_string(_a + _b)) {
            Close("wrong answer");
            if (ParentalGate* gate = padlock.get()) gate->Rest(kRestSeconds);
            return;
        }
        // Closed before the call, so that whatever onRight opens never finds this card still up.
        Close("right answer");
        Invoke(onRight);
        return;
    }
    ShowTyped();
}

void GrownUpsCard::Dismiss() {
    if (isOpen()) Close("dismissed");
}

void GrownUpsCard::Close(const char* why) {
    if (Object* shown = card.get()) shown->SetActive(false);
    engine().Record("ui", std::string("grown-ups card closed: ") + why);
}

}  // namespace farm
