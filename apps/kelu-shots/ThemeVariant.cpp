#include "ThemeVariant.h"

namespace kelu::shots {

QList<ThemeVariant> ThemeVariant::all() {
    // The branded look changes every colour the pages read, the sizes and weights of the
    // styles, the primary colour and the app-bar family, so a page that ignores the host's
    // theme stands out next to the default pictures.
    static const QString branded = QStringLiteral(
        R"("primaryColor":"#8E3B46","fontFamily":"DejaVu Serif","theme":{"colors":{)"
        R"("kelu_beige":"#EEF3EA","kelu_navy":"#2D1E2F","kelu_black":"#3A3A3A",)"
        R"("assessments":"#8E3B46","prescriptions":"#3C7A5A","session_builder":"#D98E04",)"
        R"("icons_color":"#8E3B46"},"text_styles":{)"
        R"("headline_large":{"font":"Volte","size":32,"weight":800},)"
        R"("headline_medium":{"font":"Volte","size":26,"weight":800},)"
        R"("headline_small":{"font":"Volte","size":19,"weight":700},)"
        R"("body_large":{"font":"Serif","size":16,"weight":400},)"
        R"("body_medium":{"font":"Volte","size":13,"weight":400},)"
        R"("body_small":{"font":"Volte","size":13,"weight":400},)"
        R"("label_large":{"font":"Volte","size":16,"weight":700},)"
        R"("label_medium":{"font":"Volte","size":13,"weight":700}}})");
    return {
        {QStringLiteral("default"), QStringLiteral(R"("theme":{"colors":{},"text_styles":{}})")},
        {QStringLiteral("hideDropShadow"),
         QStringLiteral(R"("theme":{"colors":{"hide_drop_shadow":true},"text_styles":{}})")},
        {QStringLiteral("branded"), branded},
    };
}

} // namespace kelu::shots
