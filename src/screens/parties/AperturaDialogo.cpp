/*
 * Keeps one function for the whole process; while it is bound, mostrar calls it in place of
 * dialogo.exec().
 */
#include "screens/parties/AperturaDialogo.h"

#include <QDialog>

namespace
{
std::function<void(QDialog&)>& apertura()
{
    static std::function<void(QDialog&)> f;
    return f;
}
} // namespace

void AperturaDialogo::mostrar(QDialog& dialogo)
{
    if (apertura())
        apertura()(dialogo);
    else
        dialogo.exec();
}

void AperturaDialogo::vincular(std::function<void(QDialog&)> f)
{
    apertura() = std::move(f);
}
