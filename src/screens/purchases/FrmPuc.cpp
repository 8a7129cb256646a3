/*
 * Shows a frame of production buttons that are multiplied from a single template. The constructor
 * makes the hidden frame and that template, and showEvent lays the buttons out and then captions
 * them.
 */
#include "screens/purchases/FrmPuc.h"

#include "ui/drawing/Twips.h"
#include "ui/touch/EstiloTactil.h"
#include "ui/touch/ModuleComponentes.h"

#include <QFrame>
#include <QPushButton>

FrmPuc::FrmPuc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPuc"));
    setWindowTitle(QStringLiteral("Puc"));
    EstiloTactil::iconoPrincipal(this);
    setFixedSize(Twips::tamano(9000, 6000));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips::rect(120, 120, 8760, 5760));
    Frame1->hide();
    auto* plantilla = new QPushButton(Frame1);
    plantilla->setObjectName(QStringLiteral("Command1"));
    plantilla->setStyleSheet(EstiloTactil::hojaBoton());
    plantilla->hide();
    Command1 << plantilla;
}

void FrmPuc::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Frame1->show();
    int filas = 0;
    // Has to come before the captions: the constructor leaves one button in Command1, while the
    // loop below writes to indexes 0 to 6, so the list must have grown by then.
    ModuleComponentes::DistribuirComponentes(Command1, Frame1, 8, 60, filas, false, 0);
    const char* const captions[] = {
        "Nuevo Insumo", "Receta",  "Gestion de Produccion", "Remision Productos", "Recepcion Insumos",
        "Cierre",       "Dinamica"};
    for (int i = 0; i < 7; ++i)
        Command1[i]->setText(QString::fromUtf8(captions[i]));
}
