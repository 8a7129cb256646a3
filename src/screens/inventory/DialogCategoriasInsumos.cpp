/*
 * Lets the user walk down the ingredient categories on a matrix of buttons until a final one is
 * pressed. m_niveles holds the position and the titles, and each press either closes the dialog
 * with codigo and nombre filled or repaints the matrix. The caller reads those two fields after
 * exec; empty means nothing was chosen.
 */
#include "screens/inventory/DialogCategoriasInsumos.h"

#include "foundation/base/ModuleMsg.h"
#include "settings/VariablesGlobales.h"
#include "ui/touch/MatrizBotones.h"

#include <QApplication>
#include <QPalette>
#include <QVBoxLayout>

DialogCategoriasInsumos::DialogCategoriasInsumos(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("DialogCategoriasInsumos"));
    setWindowTitle(QStringLiteral("CATEGORIAS INSUMOS"));
    MatrizBotones1 = new MatrizBotones(this);
    MatrizBotones1->setObjectName(QStringLiteral("MatrizBotones1"));
    // The current button is not highlighted: both colours are the button face.
    const auto cara = static_cast<ColorVB::Valor>(QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFF);
    MatrizBotones1->setBgBotonNormal(cara);
    MatrizBotones1->setBgBotonPivote(cara);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(MatrizBotones1);
    resize(640, 480);
    connect(MatrizBotones1, &MatrizBotones::Click, this, &DialogCategoriasInsumos::pulsar);
}

void DialogCategoriasInsumos::showEvent(QShowEvent* evento)
{
    // Every showing starts again at the top, with nothing chosen.
    codigo.clear();
    nombre.clear();
    m_niveles.reiniciar();
    // The empty parent stands for the top level.
    mostrarNivel(QString());
    QDialog::showEvent(evento);
}

void DialogCategoriasInsumos::mostrarNivel(const QString& padre)
{
    QString error;
    m_niveles.mostrarNivel(padre, &error);
    pintar(error);
}

void DialogCategoriasInsumos::pulsar(int& indice)
{
    QString error;
    // True means a final category: its code and name are copied before accept ends exec. False
    // covers both a change of level and a failed read, and either way the matrix is painted again
    // from m_niveles.
    if (m_niveles.pulsar(indice, &error)) {
        codigo = m_niveles.codigo();
        nombre = m_niveles.nombre();
        accept();
        return;
    }
    pintar(error);
}

void DialogCategoriasInsumos::pintar(const QString& error)
{
    const QStringList titulos = m_niveles.titulos();
    // The matrix is sized and laid out before the captions are set, because setCaption addresses
    // buttons by index and levels differ in how many they have.
    MatrizBotones1->setNumeroElementos(static_cast<int>(titulos.size()));
    MatrizBotones1->Distribuir();
    for (int i = 0; i < titulos.size(); ++i)
        MatrizBotones1->setCaption(i, titulos.at(i));
    MatrizBotones1->setFocus();
    // A level that cannot be read shows only "Regresar"; the user is told why.
    if (!error.isEmpty())
        ModuleMsg::MensajeAdvertencia(error, NombreEstablecimiento);
}
