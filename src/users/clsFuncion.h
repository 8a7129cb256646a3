#pragma once

#include <QString>

// One function of the rights catalogue as seen from one access profile: whether the profile grants
// it, its catalogue id, the entity (menu area) it belongs to, its name and the profile it was read for.
// The profile screen also uses it to hand the ticked functions (acceso and id) to DAO_Accesos::registrar.
class clsFuncion
{
public:
    bool Habilitado = false;
    int id = 0;
    QString entidad;
    QString Funcion;
    QString acceso;
};
