#pragma once

#include <QtGlobal>

#include <type_traits>
#include <utility>

namespace kelu {

// What a property's setter does: when `value` differs from `member` (reals compared with
// qFuzzyCompare, so a binding's rounding noise changes nothing), the member takes it, `changed`
// is emitted and then `then` runs on the object (a redraw, or binding again to the cell the
// property names).
//
//     void RingArc::setColor(const QColor& color) {
//         changeProperty(this, m_color, color, &RingArc::colorChanged, &RingArc::update);
//     }
template<class Object, class T, class V, class Changed, class Then>
void changeProperty(Object* object, T& member, V&& value, Changed changed, Then then) {
    if constexpr (std::is_floating_point_v<T>) {
        if (qFuzzyCompare(member, value))
            return;
    } else if (member == value) {
        return;
    }
    member = std::forward<V>(value);
    emit(object->*changed)();
    (object->*then)();
}

} // namespace kelu
