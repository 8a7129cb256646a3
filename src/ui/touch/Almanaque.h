#pragma once

#include <QDate>
#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class QBoxLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QListWidget;
class TaskelButton;

// The month calendar: 42 day buttons showing one month with Sunday first, steppers for the month and
// the year, a drop-down list of the years 1899 to 2101, the chosen date under the days, and marks:
// today in green, the chosen day in red, and in light green the dates the host hands over (the days
// that have reservations). Every button and panel of it is a TaskelButton.
//
// Stepping to another month or year makes `Value` the first day of the month shown without raising
// ChangeValue; the host reads Value on ChangeMonth and ChangeYear and hands the dates to mark for
// that month through ListSelect.
//
// Its days, steppers and year arrow are each a finger's square at least; the header stands above the
// days, or beside them for a host short of height (setApaisado).
class Almanaque : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QDate Value READ Value WRITE setValue)
public:
    explicit Almanaque(QWidget* parent = nullptr);

    QDate Value() const { return m_valor; }
    // Shows the month of the new date and marks its day.
    void setValue(const QDate& fecha);
    // The same as a touch on the next-month stepper.
    void MonthUp_Click();
    // Marks the dates of the list ("yyyy/MM/dd", "yyyy-MM-dd" or "dd/MM/yyyy" texts) that fall in the
    // month of Value. A list whose first entry is empty marks nothing; texts that are not dates are
    // passed over.
    void ListSelect(QStringList& fechas);

    // The month and year on view.
    int mesMostrado() const { return m_mes; }
    int anioMostrado() const { return m_anio; }

    // The setting kept with the host window: "Value" (30 December 1899 when absent).
    void LeerPropiedades(const QVariantMap& bolsa);
    QVariantMap EscribirPropiedades() const;

    // The header (month name, steppers and year box) beside the days instead of above them.
    void setApaisado(bool apaisado);
    bool apaisado() const { return m_apaisado; }

    QSize sizeHint() const override;

signals:
    // A day was touched; `fecha` is the new Value.
    void ChangeValue(const QDate& fecha);
    void ChangeMonth();
    void ChangeYear();
    void PropiedadCambiada(const QString& nombre);

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void construir();
    void disponerPartes();
    QWidget* construirEncabezado();
    QWidget* construirCajaAnio(QWidget* encabezado);
    void reconstruir();
    void reconstruirMes();
    void disponerDias();
    void marcarHoy();
    void marcarValor();
    void marcarDiaElegido();
    void marcarFechas();
    void disponerCajaAnio();
    void mostrarAnio(int anio);
    void elegirAnio(int fila);
    void abrirCerrarLista();
    void cerrarLista();
    void tocarDia(int boton);
    void mesAnterior();
    void anioSiguiente();
    void anioAnterior();
    void ponerTitulo();

    TaskelButton* PicCalendario;
    TaskelButton* PicDias;
    QList<TaskelButton*> dateLabel;
    QList<QLabel*> lblDias;
    QFrame* Line1;
    QFrame* Line2;
    QLabel* MonthYearLabel;
    QList<QLabel*> Label1;
    QLabel* lblMes;
    TaskelButton* MonthUp;
    TaskelButton* MonthDn;
    TaskelButton* YearUp;
    TaskelButton* YearDn;
    TaskelButton* PicContenedor;
    QFrame* Shape1;
    QLabel* lblYear;
    TaskelButton* PicBoton;
    QList<QPixmap> Image1; // the arrow: normal, under the pointer, pressed
    QListWidget* lstYear;
    QLabel* Label8;
    QLabel* lblFechaSeleccionada;
    QBoxLayout* m_cuerpo = nullptr;
    QWidget* m_encabezado = nullptr;
    QHBoxLayout* m_filaMes = nullptr;
    QHBoxLayout* m_filaAnio = nullptr;
    bool m_apaisado = false;

    QDate m_valor;
    QDate m_fechaCreacion;
    int m_mes = 1;
    int m_anio = 2000;
    int m_primeraColumna = 1;
    QString m_diaElegido;
    QStringList m_marcadas{QString()};
    bool m_reconstruyendo = false;
    bool m_hoverArmado = false;
    bool m_salidaArmada = false;
};

// The calendar under the name some screens give it.
using CtlCalendario = Almanaque;
