/*
 * Does the arithmetic of a clock's question: StartTime places the face's hour in the day when a
 * part of the day is set, and AskedTime moves that start by the step around a 12- or 24-hour turn.
 * The other functions are separate checks, each working from its arguments alone.
 */
#include "worksheet/time_question.h"

namespace quorrin {
namespace {

// Minutes since the start of the face's or the day's turn.
int32_t MinutesOf(DayTime time) { return time.hour * 60 + time.minute; }

DayTime FromMinutes(int32_t minutes, int32_t turn) {
  // C++ % keeps the dividend's sign, so a time before the start of the turn comes out negative;
  // adding the turn brings it back, -20 % 720 giving 700, which is 11:40.
  int32_t wrapped = minutes % turn;
  if (wrapped < 0) wrapped += turn;
  return {wrapped / 60, wrapped % 60};
}

}  // namespace

DayTime StartTime(ProblemTime time, const ClockQuestion& question) {
  if (!question.part) return {time.hour, time.minute};
  // Morning hours are the face's; the afternoon and the evening add twelve.
  const int32_t hour = *question.part == DayPart::kMorning ? time.hour : time.hour + 12;
  return {hour, time.minute};
}

DayTime AskedTime(ProblemTime time, const ClockQuestion& question) {
  const DayTime start = StartTime(time, question);
  // 7:00 in the evening starts at 1140 minutes; 100 minutes after it is 1240, which is 20:40.
  const int32_t turn = (question.part ? 24 : 12) * 60;
  switch (question.question) {
    case Question::kAfter:
    case Question::kUntil:
      return FromMinutes(MinutesOf(start) + question.step, turn);
    case Question::kBefore:
      return FromMinutes(MinutesOf(start) - question.step, turn);
    case Question::kRead:
      break;
  }
  return start;
}

bool IsAfternoon(DayTime time) { return time.hour >= 12; }

bool CrossesHour(int32_t start_minute, Question question, int32_t step) {
  // A step of 80 minutes from 9:40 counts as 20 here: 40 + 20 makes 60, so it crosses.
  const int32_t past_hours = step % 60;
  switch (question) {
    case Question::kAfter:
    case Question::kUntil:
      return start_minute + past_hours >= 60;
    case Question::kBefore:
      return start_minute < past_hours;
    case Question::kRead:
      break;
  }
  return false;
}

std::vector<int32_t> DefaultSteps(int32_t time_mode) {
  int32_t step = 60;
  switch (time_mode) {
    case 1:
    case 2:
      step = 30;
      break;
    case 3:
      step = 10;
      break;
    case 4:
      step = 5;
      break;
    case 5:
      step = 1;
      break;
    default:
      break;
  }
  std::vector<int32_t> steps;
  for (int32_t minutes = step; minutes <= 60; minutes += step) steps.push_back(minutes);
  return steps;
}

bool PartFits(DayPart part, int32_t face_hour) {
  switch (part) {
    case DayPart::kMorning:
      return face_hour >= 6 && face_hour <= 11;
    case DayPart::kAfternoon:
      return face_hour >= 0 && face_hour <= 5;
    case DayPart::kEvening:
      return face_hour >= 6 && face_hour <= 9;
  }
  return false;
}

}  // namespace quorrin
