// GrownUpsCard: the second step of the grown-ups' gate, after the hold on the padlock. It asks
// a small sum with three answers to choose from: a grown-up answers at once, a young child who
// held the padlock by chance cannot. The right answer calls onRight; a wrong one, or a tap
// beside the card, closes it, and the next hold asks another sum. Digits appear on this card
// alone: no child needs them.
#pragma once

#include <array>

#include "Component.h"

namespace farm {

class GrownUpsCard : public ComponentOf<GrownUpsCard> {
public:
    static constexpr int kAnswers = 3;

    Binding onRight;
    Handle<Object> card;  // inactive while no sum is asked
    // The pictures of the sum's two numbers and of the answers' numbers: each an object whose
    // first two children are digit pictures (see ShowNumber).
    Handle<Object> first, second;
    std::array<Handle<Object>, kAnswers> answers;

    const OperationTable& Operations() const override;
    void CollectBindings(std::vector<Binding>& out) const override { out.push_back(onRight); }

    void Ask();
    void Answer(int index);
    void Dismiss();

    bool isOpen() const { return card && card->activeSelf(); }

private:
    struct Task {
        int a = 0, b = 0;
        std::array<int, kAnswers> answers{};
        int right = 0;  // the index of the right answer
    };
    Task NewTask();
    void Show(const Task& task);
    void Close(const char* why);

    Task _task;
};

// Shows a number of one or two digits with the first two pictures under the holder, centred on it.
void ShowNumber(Object& holder, int number);

}  // namespace farm
