// GrownUpsCard: the second step of the grown-ups' gate, after the hold on the padlock. It asks
// the sum of two two-digit numbers, typed on a pad of digits whose keys never move (1 to 9, then
// erase, 0 and done, as on a telephone): a grown-up types it at once, a child pressing keys at
// random finds it less than once in a hundred tries, and nothing in the card's look gives the
// answer away. Done with the right sum calls onRight (the parents' card); a wrong one closes the
// card and rests the padlock for a while; a tap beside the card, or the back key, closes it.
// Every card asks a new sum. Digits appear on the grown-ups' cards alone: no child needs them.
#pragma once

#include <string>

#include "Component.h"

namespace farm {

class ParentalGate;

class GrownUpsCard : public ComponentOf<GrownUpsCard> {
public:
    // The pad's keys, numbered as the "Key" operation takes them: the digits by their value.
    static constexpr int kErase = 10, kDone = 11;
    static constexpr int kDigitsTyped = 2;  // every sum has two digits
    // How long the padlock rests after a wrong answer.
    static constexpr double kRestSeconds = 10;

    Binding onRight;
    Handle<Object> card;  // inactive while no sum is asked
    // The pictures of the sum's two numbers and of the typed answer: each an object whose first
    // two children are digit pictures (see ShowNumber).
    Handle<Object> first, second, typed;
    Handle<ParentalGate> padlock;

    const OperationTable& Operations() const override;
    void CollectBindings(std::vector<Binding>& out) const override { out.push_back(onRight); }

    void Ask();
    void Key(int key);
    void Dismiss();

    bool isOpen() const { return card && card->activeSelf(); }
    int firstNumber() const { return _a; }
    int secondNumber() const { return _b; }
    const std::string& typedDigits() const { return _typed; }

private:
    void NewSum();
    void ShowTyped();
    void Close(const char* why);

    int _a = 0, _b = 0;
    std::string _typed;
};

// Shows a number of one or two digits with the first two pictures under the holder, centred on
// it; a negative number shows nothing.
void ShowNumber(Object& holder, int number);

}  // namespace farm
