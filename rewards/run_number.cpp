#include "rewards/run_number.h"

#include <algorithm>
#include <string>

#include "text/text_in_obj.h"

void RunNumber::Run(int current, int max, std::function<void()> callBack) {
  if (current >= max || max <= 0) return;
  corRun.Stop();
  corRun = StartCoroutine(RunIE(current, max, std::move(callBack)));
}

engine::Routine RunNumber::RunIE(int current, int max, std::function<void()> callBack) {
  const int step = stepRun > 0 ? (max - current) / stepRun : max - current;
  // A gain smaller than the step count has nothing to climb: the total shows at once.
  int value = step > 0 ? current : max;
  Show(value);
  while (value < max) {
    co_await engine::WaitForSeconds(0.001f);
    value = std::min(max, value + step);
    Show(value);
  }
  if (callBack) callBack();
}

void RunNumber::Show(int value) {
  numberCurrent = value;
  if (auto* t = texNumber.Get()) t->SetTex(std::to_string(value));
}
