#pragma once

// The style the fixed layouts are drawn in, and marks that stand out; not the
// colours the controls are given.

#include <QProxyStyle>

// Fusion with the classic desktop's behaviour where Qt's differs; not the
// controls' colours, which the layout and the palette give. Fusion is the
// style whose metrics the fixed layouts are drawn for; its marks can be seen
// in any palette: the circle of an option and the focus stand out from what
// they lie on by at least 3:1.
class ClassicStyle : public QProxyStyle
{
public:
    ClassicStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;

private:
    static void drawOptionMark(const QStyleOption &option, QPainter *painter);
    static void drawFieldOutline(const QStyleOption &option, QPainter *painter);
    static void drawFocusRing(const QStyleOption &option, QPainter *painter);
};
