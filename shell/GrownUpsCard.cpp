#include "GrownUpsCard.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "Animator.h"
#include "Engine.h"
#include "UiImage.h"

namespace farm {

namespace {
// A two-digit number and a digit whose sum carries over: quick for a grown-up, beyond a child
// who is just learning to count. The wrong answers are the slips of a hurried sum (one off, a
// ten off), so that no answer is given away by its look.
constexpr int kFirstLeast = 13, kFirstMost = 29, kSecondLeast = 4, kSecondMost = 9;
constexpr int kSlips[] = {-10, -1, 1, 10};
}  // namespace

void ShowNumber(Object& holder, int number) {
    const std::string digits = std::to_string(std::clamp(number, 0, 99));
    for (size_t i = 0; i < 2 && i < holder.children().size(); ++i) {
        Object& place = *holder.children()[i];
        place.SetActive(i < digits.size());
        auto* image = place.GetComponent<UiImage>();
        if (i >= digits.size() || !image) continue;
        image->sprite = {std::string("digit_") + digits[i]};
        // Centred on the holder, one digit or two side by side.
        const float pitch = image->size.x * 0.95f;
        place.localPosition.x = (static_cast<float>(i) - (static_cast<float>(digits.size()) - 1) / 2) * pitch;
    }
}

const OperationTable& GrownUpsCard::Operations() const {
    static const OperationTable table = {Op("Ask", &GrownUpsCard::Ask), Op("Answer", &GrownUpsCard::Answer),
                                         Op("Dismiss", &GrownUpsCard::Dismiss)};
    return table;
}

GrownUpsCard::Task GrownUpsCard::NewTask() {
    Random& random = engine().random();
    Task task;
    do {
        task.a = random.Range(kFirstLeast, kFirstMost + 1);
        task.b = random.Range(kSecondLeast, kSecondMost + 1);
    } while (task.a % 10 + task.b < 10 || (task.a == _task.a && task.b == _task.b));
    const int sum = task.a + task.b;
    std::array<int, std::size(kSlips)> slips;
    std::copy(std::begin(kSlips), std::end(kSlips), slips.begin());
    for (size_t i = slips.size() - 1; i > 0; --i)
        std::swap(slips[i], slips[random.Range(0, static_cast<int>(i) + 1)]);
    task.right = random.Range(0, kAnswers);
    for (int i = 0, slip = 0; i < kAnswers; ++i)
        task.answers[i] = i == task.right ? sum : sum + slips[slip++];
    return task;
}

void GrownUpsCard::Ask() {
    if (!card || isOpen()) return;
    _task = NewTask();
    Show(_task);
    card->SetActive(true);
    if (auto* anim = card->GetComponent<Animator>()) anim->Play("Show", 0);
    engine().Record("ui", "grown-ups card " + std::to_string(_task.a) + " + " + std::to_string(_task.b));
}

void GrownUpsCard::Show(const Task& task) {
    if (Object* o = first.get()) ShowNumber(*o, task.a);
    if (Object* o = second.get()) ShowNumber(*o, task.b);
    for (int i = 0; i < kAnswers; ++i)
        if (Object* o = answers[i].get()) ShowNumber(*o, task.answers[i]);
}

void GrownUpsCard::Answer(int index) {
    if (!isOpen()) return;
    if (index != _task.right) {
        Close("wrong answer");
        return;
    }
    Close("right answer");
    Invoke(onRight);
}

void GrownUpsCard::Dismiss() {
    if (isOpen()) Close("dismissed");
}

void GrownUpsCard::Close(const char* why) {
    if (Object* shown = card.get()) shown->SetActive(false);
    engine().Record("ui", std::string("grown-ups card closed: ") + why);
}

}  // namespace farm
