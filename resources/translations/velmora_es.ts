<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Espacio</translation>
        </message>
    </context>
    <context>
        <name>KXLanguage</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Follow The System</source>
            <translation>Seguir el sistema</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Restart</source>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>Restart app tips</source>
            <translation>El nuevo idioma se aplicará cuando Velmora vuelva a iniciarse. ¿Reiniciar ahora?</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Desconocido</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>Account Management</source>
            <translation>Gestión de la cuenta</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todas</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>¿Seguro que quieres cerrar sesión?</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>Buscar actualizaciones</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>Acciones habituales</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>Contacto</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>Dispositivo actual: %@</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>Apps gratuitas</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Instaladas</translation>
        </message>
        <message>
            <source>Installed Apps</source>
            <translation>Aplicaciones instaladas</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>¡Sesión cerrada!</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>¡La sesión ha caducado!</translation>
        </message>
        <message>
            <source>Modifier keys explanation</source>
            <translation>⌘ Comando es la tecla Super (a menudo con un logotipo), ⌥ Opción es Alt, ⌃ Control es Ctrl.</translation>
        </message>
        <message>
            <source>My Apps</source>
            <translation>Mis aplicaciones</translation>
        </message>
        <message>
            <source>Not Installed</source>
            <translation>No instaladas</translation>
        </message>
        <message>
            <source>Nothing</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Profile &amp; Security</source>
            <translation>Perfil y seguridad</translation>
        </message>
        <message>
            <source>Purchased</source>
            <translation>Compradas</translation>
        </message>
        <message>
            <source>Purchased Apps</source>
            <translation>Aplicaciones compradas</translation>
        </message>
        <message>
            <source>Quick Actions</source>
            <translation>Acciones rápidas</translation>
        </message>
        <message>
            <source>Quick Reply</source>
            <translation>Respuesta rápida</translation>
        </message>
        <message>
            <source>Quick-reply hot key</source>
            <translation>Atajo de respuestas rápidas</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Salir</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Sign Out</source>
            <translation>Cerrar sesión</translation>
        </message>
        <message>
            <source>Sign Out Securely</source>
            <translation>Cerrar sesión de forma segura</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>Tutorial</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>Centro de usuario</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Preferencias de Velmora</translation>
        </message>
    </context>
</TS>
