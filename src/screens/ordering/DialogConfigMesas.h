#pragma once

#include "ordering/MapaMesasModelo.h"

#include <QDialog>
#include <QLabel>
#include <QList>

class QAbstractButton;
class QFrame;
class QLineEdit;
class QPushButton;
class QWidget;

// "Configuracion de mapa de mesas": the designer of the table map. Zones are drawn as a row of
// buttons, tables as buttons on a 9000 x 7500 twip surface; a table is moved by dragging it and
// resized with the four handles around its corners or with the boxes and their step keys. Every change
// stays in the model until "Grabar Mapa", which replaces the stored map and closes the dialog.
class DialogConfigMesas : public QDialog
{
    Q_OBJECT

public:
    explicit DialogConfigMesas(QWidget* padre = nullptr);

    MapaMesasModelo& modelo() { return m_modelo; }
    QWidget* superficie() const { return PictureZona; }
    QAbstractButton* botonMesa(int i) const { return m_mesas.value(i); }
    QAbstractButton* botonZona(int i) const { return m_zonas.value(i); }
    QWidget* manija(MapaMesasModelo::Manija m) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* e) override;

private:
    void construirIzquierda();
    QLineEdit* cajaNumero(const QString& etiqueta, QPoint lugar, MapaMesasModelo::Campo campo);
    QPushButton* boton(const QString& texto, const QString& nombre, const QRect& r, QWidget* padre);

    void cargarBotonesZonas();
    void mostrarZona(int z);
    void dibujarMesas();
    void dibujarMesa(int i);
    void mostrarDatosMesa();
    void ubicarManijas();
    void mostrarManijas(bool ver);
    void seleccionarMesa(int i);

    void agregarZona();
    void cargarImagenZona();
    void eliminarZona();
    void agregarMesa();
    void eliminarMesa();
    void cargarImagenMesa();
    void cargarCuadricula();
    void grabar();
    void aplicarBarra(MapaMesasModelo::Campo campo, int valor);
    void aplicarCaja(MapaMesasModelo::Campo campo);

    bool filtrarMesa(int i, QEvent* evento);
    bool filtrarManija(int m, QEvent* evento);

    MapaMesasModelo m_modelo;
    QList<QAbstractButton*> m_zonas;
    QList<QAbstractButton*> m_mesas;
    QList<QFrame*> m_manijas;
    bool m_arrastrando = false;
    QPoint m_inicioArrastre; // twips, in the button's own coordinates
    int m_manijaArrastrada = -1;
    bool m_activada = false;
    bool m_actualizando = false;

    QLineEdit* TextNombrePiso = nullptr;
    QLineEdit* TextNombreMesa = nullptr;
    QWidget* FrameZonas = nullptr;
    QLabel* PictureZona = nullptr;
    QPushButton* ButtonImagenMesa = nullptr;
    QLineEdit* TxtX = nullptr;
    QLineEdit* TxtY = nullptr;
    QLineEdit* TxtAncho = nullptr;
    QLineEdit* TxtAlto = nullptr;
    QLineEdit* TextFilas = nullptr;
    QLineEdit* TextColumnas = nullptr;
    QLineEdit* TextMesaInicial = nullptr;
};
