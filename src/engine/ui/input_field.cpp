/*
 * Edits a line of text from the frame's text events while the field holds the keyboard. The holder
 * is state shared by the fields, so giving it to one takes it from another. Focus switches the
 * frame call on, OnFrame applies the events and shows the result, and the call switches itself off
 * once the field is no longer the holder.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/assets/type_builder.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr double BlinkSeconds = 1;

struct Keyboard {
  Ref<InputField> holder;
};

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Property("text", &InputField::GetText, &InputField::SetText)
      .Field("label", &InputField::_label)
      .Field("placeholder", &InputField::_placeholder);
}

InputField* InputField::Focused() { return State<Keyboard>().holder.Get(); }

void InputField::SetText(std::string_view text) {
  _text = text;
  _cursor = _text.size();
  // Before the field is live the text is just stored; OnEnable shows it later.
  if (IsLive()) Show();
}

void InputField::Focus() {
  if (InputField* holder = Focused()) holder->Blur();
  State<Keyboard>().holder = this;
  // Restarts the blinking, so the caret is visible at once.
  _editedAt = Time::Real();
  SetCalledIn(Phase::Frame, true);
}

void InputField::Blur() {
  // OnDisable comes here for a field without the keyboard too, which must not take it from the one
  // that has it.
  if (Focused() != this) return;
  State<Keyboard>().holder = nullptr;
  Show();
}

void InputField::OnCreate() {
  Control::OnCreate();
  if (!_label) _label = Owner().FindBelow<Text>();
  if (!_label) return;
  TextStyle style = _label->Style();
  style.markup = false;
  style.fit = true;
  _label->SetStyle(style);
}

void InputField::OnFrame() {
  for (const TextEvent& edit : Input::TextEvents()) {
    // Asked anew for each event: after a Submit the rest of the frame's events no longer reach
    // this field.
    if (Focused() == this) Edit(edit);
  }
  Show();
  SetCalledIn(Phase::Frame, Focused() == this);
}

void InputField::Edit(const TextEvent& edit) {
  // Both neighbours are found before the text changes, as they are byte offsets into the old text.
  // A character may take several bytes, so the cursor cannot simply step by one.
  const std::size_t before = PreviousCharacter(_text, _cursor), after = NextCharacter(_text, _cursor);
  _editedAt = Time::Real();
  switch (edit.kind) {
    case TextEvent::Kind::Insert:
      _text.insert(_cursor, edit.text);
      _cursor += edit.text.size();
      break;
    case TextEvent::Kind::Backspace:
      _text.erase(before, _cursor - before);
      _cursor = before;
      break;
    case TextEvent::Kind::Delete: _text.erase(_cursor, after - _cursor); break;
    case TextEvent::Kind::Left: _cursor = before; break;
    case TextEvent::Kind::Right: _cursor = after; break;
    case TextEvent::Kind::Home: _cursor = 0; break;
    case TextEvent::Kind::End: _cursor = _text.size(); break;
    case TextEvent::Kind::Submit: Blur(); break;
  }
}

void InputField::Show() const {
  const bool isFocused = Focused() == this;
  if (_placeholder) _placeholder->SetActive(_text.empty() && !isFocused);
  if (!_label) return;
  // Visible in the first half of each second since the last edit: shown after 0.3 seconds, hidden
  // after 0.7.
  const bool showsCaret = isFocused && std::fmod(Time::Real() - _editedAt, BlinkSeconds) < BlinkSeconds / 2;
  _label->SetText(_text);
  _label->SetCaret(showsCaret ? std::optional(_cursor) : std::nullopt);
}

}  // namespace engine
