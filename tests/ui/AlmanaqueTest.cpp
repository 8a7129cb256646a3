/*
 * Exercises the touch calendar Almanaque and the month arithmetic of MesCalendario. The fixture
 * pins the clock, builds and shows a calendar, and finds its parts by object name, so each test
 * can drive it through its setters or by simulated touches and then read back captions, colours,
 * geometry and the value. Signal spies separate what code sets from what a finger does: setValue
 * raises no event, an arrow raises its month or year event, and a touched day raises ChangeValue.
 * Expected button numbers follow from the weekday on which the month starts, Sunday first.
 */
#include "ui/touch/Almanaque.h"
#include "foundation/base/Reloj.h"
#include "ui/touch/MesCalendario.h"
#include "ui/touch/TaskelButton.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The tests build on the date pinned here, 18 May 2016: it is both the "today" that is drawn in
// green and the creation date that serves as the default value when properties are written.
// Changing it breaks the colour and the property expectations.
class CalendarioPrueba : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock must be pinned before the calendar is built, since the creation date is taken
        // from it.
        Reloj::fijar(QDateTime(QDate(2016, 5, 18), QTime(10, 0)));
        calendario = std::make_unique<Almanaque>();
        calendario->resize(calendario->sizeHint());
        calendario->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The calendar goes before the clock is changed, so it never lives under another date than
        // the pinned one.
        calendario.reset();
        Reloj::fijar(QDateTime());
    }

    // Buttons are numbered from 0, row by row. In a month that starts on a Sunday, day d is on
    // button d - 1, which is why the May 2016 tests use dia(20) for the 21st.
    TaskelButton* dia(int k)
    {
        return calendario->findChild<TaskelButton*>(QStringLiteral("dateLabel(%1)").arg(k));
    }
    // Finds only a TaskelButton with exactly this object name; otherwise the result is null, and
    // the callers use it without a check.
    TaskelButton* parte(const char* nombre) { return calendario->findChild<TaskelButton*>(nombre); }
    QString etiqueta(const char* nombre) { return calendario->findChild<QLabel*>(nombre)->text(); }
    // Touches near the top left corner instead of the centre, so the widget must be larger than 5
    // pixels each way.
    void tocar(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

    // The captions of the visible day buttons, by button number.
    QMap<int, QString> visibles()
    {
        // A sorted map, so firstKey and lastKey are the buttons of the first and last day of the
        // month.
        QMap<int, QString> r;
        // isHidden tells whether the button itself was hidden, whatever the state of its parents,
        // so the result does not depend on the calendar being on screen.
        for (int k = 0; k < MesCalendario::Botones; ++k)
            if (!dia(k)->isHidden())
                r.insert(k, dia(k)->Caption());
        return r;
    }

    std::unique_ptr<Almanaque> calendario;
};

TEST(MesCalendario, DaysOfTheMonthAndFirstColumn)
{
    // The first column runs from 1 for Sunday to 7 for Saturday: May 2016 gives 1 and October 2016
    // gives 7. The Februaries cover the century rule: 1900 and 2100 have 28 days, 2000 has 29.
    const struct {
        int mes, anio, dias, primera;
    } casos[] = {{5, 2016, 31, 1}, {10, 2016, 31, 7}, {2, 2100, 28, 2}, {2, 2000, 29, 3},
                 {2, 2016, 29, 2}, {4, 2016, 30, 6},  {2, 1900, 28, 5}, {12, 2101, 31, 5}};
    for (const auto& c : casos) {
        EXPECT_EQ(MesCalendario::diasDelMes(c.mes, c.anio), c.dias) << c.mes << "/" << c.anio;
        EXPECT_EQ(MesCalendario::primeraColumna(c.mes, c.anio), c.primera) << c.mes << "/" << c.anio;
    }
}

TEST_F(CalendarioPrueba, DaysFillTheButtonsFromTheFirstWeekday)
{
    calendario->setValue(QDate(2016, 5, 21)); // May 2016 starts on a Sunday
    QMap<int, QString> v = visibles();
    ASSERT_EQ(v.size(), 31);
    EXPECT_EQ(v.firstKey(), 0);
    // One-digit days are padded with two blanks, two-digit days are not padded.
    EXPECT_EQ(v.value(0), "  1");
    EXPECT_EQ(v.value(9), "10");
    EXPECT_EQ(v.lastKey(), 30);
    EXPECT_EQ(etiqueta("MonthYearLabel"), "Mayo 2016");
    EXPECT_EQ(etiqueta("lblMes"), "5");
    EXPECT_EQ(etiqueta("lblYear"), "2016");

    calendario->setValue(QDate(2016, 10, 3)); // October 2016 starts on a Saturday
    v = visibles();
    // Column 7 is button 6, so the 31 days end on button 6 + 30 = 36.
    EXPECT_EQ(v.firstKey(), 6);
    EXPECT_EQ(v.lastKey(), 36);
    EXPECT_EQ(v.size(), 31);

    calendario->setValue(QDate(2100, 2, 1));
    // Going from 31 days to 28 and then to 29 shows that buttons left over from a longer month are
    // hidden and come back when needed.
    EXPECT_EQ(visibles().size(), 28);
    calendario->setValue(QDate(2000, 2, 1));
    EXPECT_EQ(visibles().size(), 29);

    // Columns are the weekdays, Sunday first; rows the weeks.
    EXPECT_LT(dia(0)->x(), dia(1)->x());
    EXPECT_EQ(dia(0)->x(), dia(7)->x());
    EXPECT_LT(dia(0)->y(), dia(7)->y());
}

TEST_F(CalendarioPrueba, MonthStepsMoveValueToTheFirstWithoutChangeValue)
{
    QSignalSpy valores(calendario.get(), &Almanaque::ChangeValue);
    QSignalSpy meses(calendario.get(), &Almanaque::ChangeMonth);
    calendario->setValue(QDate(2016, 3, 15));
    calendario->MonthUp_Click();
    // The step drops the day: 15 March becomes 1 April, not 15 April.
    EXPECT_EQ(calendario->Value(), QDate(2016, 4, 1));
    EXPECT_EQ(meses.count(), 1);
    EXPECT_EQ(valores.count(), 0);

    tocar(parte("MonthDn"));
    tocar(parte("MonthDn"));
    EXPECT_EQ(calendario->Value(), QDate(2016, 2, 1));
    calendario->setValue(QDate(2016, 12, 24));
    tocar(parte("MonthUp"));
    EXPECT_EQ(calendario->Value(), QDate(2017, 1, 1));
    EXPECT_EQ(etiqueta("MonthYearLabel"), "Enero 2017");
    // One from the direct call, two from MonthDn and one from MonthUp; the two setValue calls add
    // none, though they change the month.
    EXPECT_EQ(meses.count(), 4);
}

TEST_F(CalendarioPrueba, StepsStopAtTheEndsOfTheYearListButStillRaiseTheirEvents)
{
    QSignalSpy meses(calendario.get(), &Almanaque::ChangeMonth);
    QSignalSpy anios(calendario.get(), &Almanaque::ChangeYear);
    calendario->setValue(QDate(2101, 12, 10));
    // December 2101 is the last month the calendar reaches: the step leaves month and year as they
    // were, yet the event is still counted.
    calendario->MonthUp_Click();
    EXPECT_EQ(calendario->mesMostrado(), 12);
    EXPECT_EQ(calendario->anioMostrado(), 2101);
    EXPECT_EQ(meses.count(), 1);

    calendario->setValue(QDate(1899, 1, 10));
    tocar(parte("YearDn"));
    EXPECT_EQ(calendario->anioMostrado(), 1899);
    EXPECT_EQ(anios.count(), 1);
    tocar(parte("MonthDn"));
    EXPECT_EQ(calendario->mesMostrado(), 1);

    tocar(parte("YearUp"));
    // A year step also moves the value to the first of the month, here from 10 January 1899.
    EXPECT_EQ(calendario->Value(), QDate(1900, 1, 1));
    EXPECT_EQ(anios.count(), 2);
}

TEST_F(CalendarioPrueba, TouchingADayChoosesIt)
{
    // Collects the dates as well as the count: the setValue that follows must not add one, so the
    // later list holds the touched day alone.
    QList<QDate> elegidas;
    QObject::connect(calendario.get(), &Almanaque::ChangeValue, [&](const QDate& f) { elegidas << f; });
    calendario->setValue(QDate(2016, 5, 21));
    EXPECT_EQ(dia(20)->ForeColor(), ColorVB::RGB(255, 0, 0)); // the value's day
    EXPECT_EQ(dia(17)->ForeColor(), ColorVB::RGB(0, 128, 0)); // today
    EXPECT_EQ(dia(3)->ForeColor(), ColorVB::Resaltado);

    tocar(dia(9));
    ASSERT_EQ(elegidas, QList<QDate>({QDate(2016, 5, 10)}));
    EXPECT_EQ(calendario->Value(), QDate(2016, 5, 10));
    EXPECT_EQ(etiqueta("lblFechaSeleccionada"), "10/05/2016");
    EXPECT_EQ(dia(9)->ForeColor(), ColorVB::RGB(255, 0, 0));
    EXPECT_EQ(dia(20)->ForeColor(), ColorVB::Resaltado);
    EXPECT_EQ(dia(17)->ForeColor(), ColorVB::RGB(0, 128, 0));

    // The value on today is green, not red.
    calendario->setValue(QDate(2016, 5, 18));
    EXPECT_EQ(dia(17)->ForeColor(), ColorVB::RGB(0, 128, 0));
}

TEST_F(CalendarioPrueba, MarkedDatesOfTheValuesMonthTurnLightGreen)
{
    calendario->setValue(QDate(2016, 5, 21));
    // Three ways of writing a date are understood, marking buttons 5, 12 and 26. The June date
    // belongs to another month and the last entry is no date; neither may mark a May button.
    QStringList reservas = {"2016/05/06", "2016-05-13", "27/05/2016", "2016/06/06", "no es fecha"};
    calendario->ListSelect(reservas);
    const ColorVB::Valor verdeClaro = ColorVB::RGB(128, 255, 128);
    for (int k = 0; k < 31; ++k) {
        const bool marcado = k == 5 || k == 12 || k == 26;
        EXPECT_EQ(dia(k)->BackColor(), marcado ? verdeClaro : ColorVB::Blanco) << k;
    }

    // The marks follow the month shown while the list lasts.
    calendario->MonthUp_Click();
    // June 2016 starts on a Wednesday, column 4, so day 6 falls on button 6 + 4 - 2 = 8.
    EXPECT_EQ(dia(MesCalendario::botonDelDia(6, MesCalendario::primeraColumna(6, 2016)))->BackColor(),
              verdeClaro);

    // The second entry is a day of the month shown, yet no button may be marked with this list,
    // and the marks of the earlier list must be gone too.
    QStringList ninguna = {"", "2016/05/06"};
    calendario->setValue(QDate(2016, 5, 1));
    calendario->ListSelect(ninguna);
    for (int k = 0; k < 31; ++k)
        EXPECT_EQ(dia(k)->BackColor(), ColorVB::Blanco) << k;
}

TEST_F(CalendarioPrueba, ShowingDrawsTheMarksOnceAndDropsThem)
{
    // The list has to be given while the calendar is hidden: showing it then draws the marks and
    // drops the list, so they are missing after leaving May and returning. A list given to a
    // calendar already on view, as in the test before, outlasts a change of month.
    calendario->hide();
    calendario->setValue(QDate(2016, 5, 21));
    QStringList reservas = {"2016/05/06"};
    calendario->ListSelect(reservas);
    calendario->show();
    EXPECT_EQ(dia(5)->BackColor(), ColorVB::RGB(128, 255, 128));
    calendario->MonthUp_Click();
    calendario->setValue(QDate(2016, 5, 21));
    EXPECT_EQ(dia(5)->BackColor(), ColorVB::Blanco);
}

TEST_F(CalendarioPrueba, TheYearListOpensUnderTheArrowAndChoosesAYearSilently)
{
    QSignalSpy anios(calendario.get(), &Almanaque::ChangeYear);
    QSignalSpy meses(calendario.get(), &Almanaque::ChangeMonth);
    calendario->setValue(QDate(2016, 5, 21));
    auto* lista = calendario->findChild<QListWidget*>("lstYear");
    // One row for each year from 1899 to 2101, so the row of a year is the year minus 1899.
    ASSERT_EQ(lista->count(), 203);
    EXPECT_EQ(lista->item(0)->text(), "1899");
    EXPECT_TRUE(lista->isHidden());

    calendario->activateWindow();
    // Press and release are sent apart because the list must open at the press already, and the
    // release must not close it.
    QTest::mousePress(parte("PicBoton"), Qt::LeftButton);
    EXPECT_FALSE(lista->isHidden());
    EXPECT_GT(lista->y(), parte("PicContenedor")->mapTo(calendario.get(), QPoint(0, 0)).y());
    QTest::mouseRelease(parte("PicBoton"), Qt::LeftButton);

    // Row 121 is 2020. Choosing it closes the list and moves the value to the first of the month,
    // but unlike the year arrows it raises no event.
    lista->setCurrentRow(2020 - 1899);
    EXPECT_TRUE(lista->isHidden());
    EXPECT_EQ(calendario->Value(), QDate(2020, 5, 1));
    EXPECT_EQ(etiqueta("lblYear"), "2020");
    EXPECT_EQ(anios.count(), 0);
    EXPECT_EQ(meses.count(), 0);

    // The arrow closes the open list again; so does a press on the background.
    QTest::mouseClick(parte("PicBoton"), Qt::LeftButton);
    EXPECT_FALSE(lista->isHidden());
    QTest::mouseClick(parte("PicBoton"), Qt::LeftButton);
    EXPECT_TRUE(lista->isHidden());
    QTest::mouseClick(parte("PicBoton"), Qt::LeftButton);
    QTest::mouseClick(parte("PicCalendario"), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_TRUE(lista->isHidden());
}

// Every part a finger touches is a finger's square, with the header above the days or beside them,
// at the size the calendar asks; the header never lies over the days.
TEST_F(CalendarioPrueba, EveryTargetIsAFingersSquareWithTheHeaderAboveOrBesideTheDays)
{
    calendario->setValue(QDate(2016, 10, 3)); // six weeks on view
    for (const bool apaisado : {false, true}) {
        SCOPED_TRACE(apaisado ? "beside" : "above");
        calendario->setApaisado(apaisado);
        // Events are processed before and after the resize so that the new arrangement and its
        // size are settled before anything is measured.
        QApplication::processEvents();
        calendario->resize(calendario->sizeHint());
        QApplication::processEvents();
        QList<QWidget*> blancos{parte("MonthUp"), parte("MonthDn"), parte("YearUp"), parte("YearDn"),
                                parte("PicBoton")};
        for (int k = 0; k < MesCalendario::Botones; ++k)
            if (!dia(k)->isHidden())
                blancos << dia(k);
        for (QWidget* b : blancos) {
            EXPECT_GE(b->width(), 48) << b->objectName().toStdString();
            EXPECT_GE(b->height(), 48) << b->objectName().toStdString();
        }
        // Nested parts are mapped to the calendar's own coordinates, as positions inside different
        // containers cannot be compared.
        const QRect dias(parte("PicDias")->mapTo(calendario.get(), QPoint()), parte("PicDias")->size());
        for (const char* cabeza : {"MonthUp", "YearDn", "PicContenedor", "MonthYearLabel"}) {
            QWidget* w = calendario->findChild<QWidget*>(cabeza);
            EXPECT_FALSE(QRect(w->mapTo(calendario.get(), QPoint()), w->size()).intersects(dias)) << cabeza;
        }
        // The days start to the right of the month arrow only when the header is beside them.
        EXPECT_EQ(dias.x() > parte("MonthUp")->mapTo(calendario.get(), QPoint()).x(), apaisado);
        // The year list opens whole inside the calendar, its scroll arrows in sight.
        auto* lista = calendario->findChild<QListWidget*>("lstYear");
        QTest::mouseClick(parte("PicBoton"), Qt::LeftButton);
        ASSERT_FALSE(lista->isHidden());
        EXPECT_TRUE(calendario->rect().contains(lista->geometry())) << lista->geometry().bottom();
        QTest::mouseClick(parte("PicBoton"), Qt::LeftButton);
        EXPECT_TRUE(lista->isHidden());
    }
    EXPECT_GE(calendario->findChild<QListWidget*>("lstYear")->sizeHintForRow(0), 48);
}

TEST_F(CalendarioPrueba, SavedValueDefaultsToTheZeroDate)
{
    // With no saved "Value" the calendar falls back to this fixed date, not to the creation date.
    calendario->LeerPropiedades({});
    EXPECT_EQ(calendario->Value(), QDate(1899, 12, 30));
    calendario->setValue(QDate(2016, 5, 21));
    EXPECT_EQ(calendario->EscribirPropiedades().value("Value").toDate(), QDate(2016, 5, 21));
    calendario->setValue(QDate(2016, 5, 18)); // the creation date is the default
    EXPECT_TRUE(calendario->EscribirPropiedades().isEmpty());
}

} // namespace
