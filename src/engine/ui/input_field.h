#pragma once

#include <string>
#include <string_view>

#include "engine/ui/control.h"

namespace engine {

class Text;
struct TextEvent;

/// One line of text that the player edits. A tap gives it the keyboard, and Enter or a press elsewhere takes that away.
class InputField final : public Control {
public:
  static void Describe(TypeBuilder<InputField>& type);

  /// The field that has the keyboard, if any.
  static InputField* Focused();

  const std::string& GetText() const { return _text; }
  /// Puts the cursor at the end.
  void SetText(std::string_view text);

  void Focus();
  void Blur();

  void OnTap() override { Focus(); }

protected:
  void OnCreate() override;
  void OnEnable() override { Show(); }
  void OnDisable() override { Blur(); }
  void OnFrame() override;

private:
  void Edit(const TextEvent& edit);
  void Show() const;

  std::string _text;
  /// A byte offset at which a character starts.
  std::size_t _cursor = 0;
  double _editedAt = 0;
  Ref<Text> _label;
  Ref<SceneObject> _placeholder;
};

}  // namespace engine
