#pragma once

#include "framework/json/json_node.h"

namespace Tovrin::Libs::JSON {

/// The base of every record that is stored or sent: Init fills it from a JSON object, and ToJSON builds the object
/// that Init reads back. A `std::shared_ptr` to a record converts to a JSONNode, and so can stand in a document.
class JSONBasedClass {
public:
  virtual ~JSONBasedClass() = default;

  virtual void Init(const JSONObject& json) = 0;
  /// For records that need the key under which they were found; `id` is empty when there is none.
  virtual void Init(const JSONObject& json, std::string_view /*id*/) { Init(json); }
  virtual JSONObject ToJSON() const = 0;

  /// The text by which a loader files the record in a map. Throws std::logic_error unless it is overridden.
  virtual std::string GetPageIndex(std::string_view /*pageIndexKey*/) const {
    throw std::logic_error("The method or operation is not implemented.");
  }

  /// Whether `other` describes the same entity.
  virtual bool IsSame(const JSONBasedClass& /*other*/) const { return false; }
  /// Merges `other` into this record, and tells whether the record is still valid.
  virtual bool Update(const JSONBasedClass& /*other*/) { return true; }

  virtual std::string ToString() const { return ToJSON().ToString(); }
};

/// The record that is nothing but a JSON object. It shares the object instead of copying it.
class JSONObjectClass : public JSONBasedClass {
public:
  JSONObjectClass() = default;
  explicit JSONObjectClass(const JSONObject& json) { JSONObjectClass::Init(json); }

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override { _data = json.IsNullLike() ? JSONObject() : json; }
  JSONObject ToJSON() const override { return _data; }
  std::string GetPageIndex(std::string_view /*pageIndexKey*/) const override { return _data.ToString(); }

  const JSONObject& Data() const { return _data; }

private:
  JSONObject _data;
};

/// Records are shared between documents, caches and their users.
template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

}  // namespace Tovrin::Libs::JSON

namespace Tovrin {
using Libs::JSON::JSONBasedClass;
using Libs::JSON::RecordList;
}  // namespace Tovrin
