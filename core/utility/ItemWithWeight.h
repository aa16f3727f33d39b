#pragma once
// A weighted entry of a drop table or the wheel, set in data assets.
template <class T>
struct IItemWithWeight {
  virtual ~IItemWithWeight() = default;
  virtual T Item() const = 0;
  virtual float Weight() const = 0;
};

template <class T>
struct ItemWithWeight : IItemWithWeight<T> {
  T _Item{};
  float _Weight = 0;
  ItemWithWeight() = default;
  ItemWithWeight(T item, float weight) : _Item(item), _Weight(weight) {}
  T Item() const override { return _Item; }
  float Weight() const override { return _Weight; }
};
