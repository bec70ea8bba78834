/*
 * Turns a map from content data into a JSON object, converting each value by its kind.
 */
#include "framework/collections/serializable_dictionary.h"

namespace {

using engine::Data;
using namespace Tovrin;

JSONNode NodeOf(const Data& data) {
  if (data.IsBool()) return data.Bool();
  if (data.IsNumber()) return data.Number();
  if (data.IsText()) return data.Text();
  if (data.IsMap()) return data.As<JSONObject>();
  if (data.IsNull()) return nullptr;
  // Whatever passed no test above is taken as a list, and its items are converted in order.
  JSONArray array;
  for (const Data& item : data.Items()) array.Add(NodeOf(item));
  return array;
}

}  // namespace

void engine::Reader<JSONObject>::Read(const Data& data, JSONObject& object) {
  object = JSONObject();
  for (const Data& member : data.Members()) object.Set(member.Key(), NodeOf(member));
}
