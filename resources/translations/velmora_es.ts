<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>KQShortcutLocalizable</name>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora escribe las respuestas y atiende los atajos simulando pulsaciones de teclas, y este escritorio no lo permite: el servidor X no ofrece la extensión XTEST.</translation>
        </message>
        <message>
            <source>Alt</source>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Backspace</source>
            <translation>Retroceso</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Click to record new shortcut</source>
            <translation>Haz clic para grabar un atajo nuevo</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Control</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Cut</source>
            <translation>Cortar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Supr</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>Eliminar atajo</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <translation>Flecha abajo</translation>
        </message>
        <message>
            <source>Empty</source>
            <translation>Vacío</translation>
        </message>
        <message>
            <source>End</source>
            <translation>Fin</translation>
        </message>
        <message>
            <source>Enter</source>
            <translation>Intro</translation>
        </message>
        <message>
            <source>Escape</source>
            <translation>Escape</translation>
        </message>
        <message>
            <source>Home</source>
            <translation>Inicio</translation>
        </message>
        <message>
            <source>Insert</source>
            <translation>Insertar</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <translation>Flecha izquierda</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Page Down</source>
            <translation>Av Pág</translation>
        </message>
        <message>
            <source>Page Up</source>
            <translation>Re Pág</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>Grabar atajo</translation>
        </message>
        <message>
            <source>Redo</source>
            <translation>Rehacer</translation>
        </message>
        <message>
            <source>Return</source>
            <translation>Retorno</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <translation>Flecha derecha</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>Shift</source>
            <translation>Mayús</translation>
        </message>
        <message>
            <source>Shortcut cleared</source>
            <translation>Atajo borrado</translation>
        </message>
        <message>
            <source>Shortcut set</source>
            <translation>Atajo establecido</translation>
        </message>
        <message>
            <source>Space</source>
            <translation>Espacio</translation>
        </message>
        <message>
            <source>Super</source>
            <translation>Super</translation>
        </message>
        <message>
            <source>Tab</source>
            <translation>Tabulador</translation>
        </message>
        <message>
            <source>The key combination %@ cannot be used</source>
            <translation>No se puede usar la combinación de teclas %@</translation>
        </message>
        <message>
            <source>This combination cannot be used because it is already used by a system-wide keyboard shortcut.
If you really want to use this key combination, most shortcuts can be changed in the Keyboard &amp; Mouse panel in System Preferences.</source>
            <translation>No se puede usar esta combinación porque ya la usa un atajo de teclado de todo el sistema.
Si de verdad quieres usar esta combinación, la mayoría de los atajos se pueden cambiar en los ajustes de teclado de tu escritorio.</translation>
        </message>
        <message>
            <source>This shortcut cannot be used because it is already used by the menu item ‘%@’.</source>
            <translation>No se puede usar este atajo porque ya lo usa el elemento de menú «%@».</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Mostrar detalles</translation>
        </message>
        <message>
            <source>To record a new shortcut, click this button, and then type the new shortcut, or press delete to clear an existing shortcut.</source>
            <translation>Para grabar un atajo nuevo, haz clic en este botón y escribe el atajo nuevo, o pulsa Suprimir para borrar el atajo actual.</translation>
        </message>
        <message>
            <source>Type New Shortcut</source>
            <translation>Escribe el atajo nuevo</translation>
        </message>
        <message>
            <source>Type Shortcut</source>
            <translation>Escribe un atajo</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Deshacer</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <translation>Flecha arriba</translation>
        </message>
        <message>
            <source>Use Old Shortcut</source>
            <translation>Usar el atajo anterior</translation>
        </message>
        <message>
            <source>keyboard shortcut</source>
            <translation>atajo de teclado</translation>
        </message>
    </context>
    <context>
        <name>KXAppleScript</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Instalar</translation>
        </message>
        <message>
            <source>Install error path</source>
            <translation>Esta no es tu carpeta de scripts. Elige la carpeta en la que se abrió el selector.</translation>
        </message>
        <message>
            <source>Install failed</source>
            <translation>No se pudo instalar el script</translation>
        </message>
        <message>
            <source>Install first</source>
            <translation>Este script debe instalarse en tu carpeta de scripts antes de poder ejecutarse. ¿Instalarlo ahora?</translation>
        </message>
        <message>
            <source>Install script</source>
            <translation>Instalar script</translation>
        </message>
        <message>
            <source>Install script in current folder</source>
            <translation>El script se instalará en la carpeta que se muestra aquí, tu carpeta de scripts.</translation>
        </message>
        <message>
            <source>Install succeed</source>
            <translation>Script instalado</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Reselect</source>
            <translation>Elegir de nuevo</translation>
        </message>
        <message>
            <source>Script task creation failed</source>
            <translation>No se pudo iniciar el script</translation>
        </message>
    </context>
    <context>
        <name>KXFileAccess</name>
        <message>
            <source>File access message</source>
            <translation>%1 solo puede abrir lo que tú elijas. Elige este archivo o carpeta, o una carpeta que lo contenga.</translation>
        </message>
        <message>
            <source>File access prompt</source>
            <translation>Permitir</translation>
        </message>
        <message>
            <source>File access title</source>
            <translation>Permitir acceso</translation>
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
        <name>KXPermissionManager</name>
        <message>
            <source>Accessibility Details</source>
            <translation>%1 envía pulsaciones mediante la extensión XTEST del servidor X, y esta pantalla no la ofrece. Inicia el servidor X con XTEST, como hace Xorg salvo que se indique lo contrario. En una sesión de Wayland, %1 solo llega a los programas X11.</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>%1 escribe tus respuestas simulando pulsaciones de teclas, algo que esta pantalla aún no permite.</translation>
        </message>
        <message>
            <source>Accessibility permission authorization</source>
            <translation>Accesibilidad</translation>
        </message>
        <message>
            <source>Authorize</source>
            <translation>Autorizar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Full disk access Details</source>
            <translation>%1 no pudo leer el archivo indicado en %2 dentro de %3. Da a tu usuario permiso de lectura sobre ese archivo o indica uno que pueda leer.</translation>
        </message>
        <message>
            <source>Full disk access Tips</source>
            <translation>%1 necesita leer archivos a los que otros programas no pueden acceder.</translation>
        </message>
        <message>
            <source>Full disk access authorization</source>
            <translation>Acceso total al disco</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Permission Title</source>
            <translation>Permisos de %1</translation>
        </message>
        <message>
            <source>Permission sub Title</source>
            <translation>%1 necesita estos permisos para funcionar</translation>
        </message>
        <message>
            <source>Quit App</source>
            <translation>Salir de la app</translation>
        </message>
        <message>
            <source>Screen recording permission authorization</source>
            <translation>Grabación de pantalla</translation>
        </message>
        <message>
            <source>ScreenCapture Details</source>
            <translation>%1 no pudo leer lo que muestra la pantalla de esta sesión. En una sesión de Wayland, solo las herramientas propias del escritorio pueden leer la pantalla: inicia una sesión X11 para dar este permiso a %1.</translation>
        </message>
        <message>
            <source>ScreenCapture Tips</source>
            <translation>%1 necesita leer lo que muestra la pantalla.</translation>
        </message>
        <message>
            <source>Skip</source>
            <translation>Omitir</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Mostrar detalles</translation>
        </message>
        <message>
            <source>View permission setting tutorail</source>
            <translation>Ver el tutorial de permisos</translation>
        </message>
    </context>
    <context>
        <name>KXShortcutView</name>
        <message>
            <source>Auth Accessibility</source>
            <translation>Salir de Velmora</translation>
        </message>
        <message>
            <source>Begin record shortcut</source>
            <translation>Escribe el atajo nuevo</translation>
        </message>
        <message>
            <source>Clear Option Shortcuts</source>
            <translation>Borrar atajos con Alt</translation>
        </message>
        <message>
            <source>Click to begin editing</source>
            <translation>Haz clic para editar</translation>
        </message>
        <message>
            <source>Click to record shortcut</source>
            <translation>Haz clic para grabar un atajo</translation>
        </message>
        <message>
            <source>Control keys are unavailable</source>
            <translation>Esta combinación no puede ser un atajo: añade Ctrl, Alt o Super.</translation>
        </message>
        <message>
            <source>Delete shortcut</source>
            <translation>Eliminar atajo</translation>
        </message>
        <message>
            <source>End editing</source>
            <translation>Mantener el atajo anterior</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Option Modifier Tips</source>
            <translation>Los atajos solo con Alt requieren que Velmora vigile el teclado, y este escritorio no lo permite.</translation>
        </message>
        <message>
            <source>Record Shortcut</source>
            <translation>Grabar atajo</translation>
        </message>
        <message>
            <source>Shortcut has been registered by system</source>
            <translation>Este atajo ya lo usa el sistema u otro programa.</translation>
        </message>
    </context>
    <context>
        <name>KXUpdateManager</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Versión más reciente</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>Nueva versión disponible</translation>
        </message>
        <message>
            <source>Skip This Version</source>
            <translation>Omitir esta versión</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Actualizar</translation>
        </message>
    </context>
    <context>
        <name>Localizable</name>
        <message>
            <source>8+ characters, with letters and numbers</source>
            <translation>8 caracteres o más, con letras y números</translation>
        </message>
        <message>
            <source>A backup task is still running</source>
            <translation>Todavía hay una copia de seguridad en curso</translation>
        </message>
        <message>
            <source>About the function-key trigger</source>
            <translation>Acerca de abrir con una tecla de función</translation>
        </message>
        <message>
            <source>Accessibility Tips</source>
            <translation>Velmora escribe las respuestas simulando pulsaciones de teclas, y este escritorio no lo permite: el servidor X no ofrece la extensión XTEST.</translation>
        </message>
        <message>
            <source>Account Disabled</source>
            <translation>Cuenta desactivada</translation>
        </message>
        <message>
            <source>Account Management</source>
            <translation>Gestión de la cuenta</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Add reply</source>
            <translation>Añadir respuesta</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Todas</translation>
        </message>
        <message>
            <source>All backup</source>
            <translation>Copia completa</translation>
        </message>
        <message>
            <source>Are you sure you want to log out?</source>
            <translation>¿Seguro que quieres cerrar sesión?</translation>
        </message>
        <message>
            <source>Attach files</source>
            <translation>Adjuntar archivos</translation>
        </message>
        <message>
            <source>Attached files</source>
            <translation>Archivos adjuntos</translation>
        </message>
        <message>
            <source>Audacity desc</source>
            <translation>Graba y edita sonido</translation>
        </message>
        <message>
            <source>Auto backup to iCloud</source>
            <translation>Copiar a la carpeta en la nube cada 10 minutos</translation>
        </message>
        <message>
            <source>Auto login next time</source>
            <translation>Iniciar sesión automáticamente la próxima vez</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Copia de seguridad</translation>
        </message>
        <message>
            <source>Blender desc</source>
            <translation>Modelado 3D, animación y renderizado</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>Categoría</translation>
        </message>
        <message>
            <source>Category manage</source>
            <translation>Gestionar categorías</translation>
        </message>
        <message>
            <source>Category name</source>
            <translation>Nombre de la categoría</translation>
        </message>
        <message>
            <source>Change iCloud folder</source>
            <translation>Elegir otra carpeta en la nube</translation>
        </message>
        <message>
            <source>Check Update</source>
            <translation>Buscar actualizaciones</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Elegir</translation>
        </message>
        <message>
            <source>Choose iCloud folder</source>
            <translation>Elegir la carpeta en la nube</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Common</source>
            <translation>Habituales</translation>
        </message>
        <message>
            <source>Common Actions</source>
            <translation>Acciones habituales</translation>
        </message>
        <message>
            <source>Configuration backup</source>
            <translation>Copia de la configuración</translation>
        </message>
        <message>
            <source>Configuration information</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Confirm password</source>
            <translation>Confirmar contraseña</translation>
        </message>
        <message>
            <source>Contact support</source>
            <translation>Contactar con soporte</translation>
        </message>
        <message>
            <source>Contact support explanation</source>
            <translation>¿Algo no funciona como debería o tienes una idea? Nuestro equipo de soporte te ayudará con gusto.</translation>
        </message>
        <message>
            <source>Contact us</source>
            <translation>Contacto</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>Contenido</translation>
        </message>
        <message>
            <source>Content can not be empty</source>
            <translation>La respuesta necesita un texto o un archivo</translation>
        </message>
        <message>
            <source>Copy reply Only</source>
            <translation>Solo copiar la respuesta</translation>
        </message>
        <message>
            <source>Country or region</source>
            <translation>País o región</translation>
        </message>
        <message>
            <source>Create new account</source>
            <translation>Crear una cuenta</translation>
        </message>
        <message>
            <source>Current Device: %@</source>
            <translation>Dispositivo actual: %@</translation>
        </message>
        <message>
            <source>DNS Lookup Failed</source>
            <translation>Error en la búsqueda DNS</translation>
        </message>
        <message>
            <source>Daily SMS Limit Reached</source>
            <translation>Se alcanzó el límite diario de SMS</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Delete category</source>
            <translation>Eliminar categoría</translation>
        </message>
        <message>
            <source>Delete failed</source>
            <translation>No se pudo eliminar</translation>
        </message>
        <message>
            <source>Delete ground Tips</source>
            <translation>¿Eliminar esta categoría y todas sus respuestas?</translation>
        </message>
        <message>
            <source>Digit keys 1 to 9 with</source>
            <translation>Elegir respuesta con 1–9 y</translation>
        </message>
        <message>
            <source>Direct import</source>
            <translation>Importar directamente</translation>
        </message>
        <message>
            <source>Double-tap to open</source>
            <translation>Doble pulsación para abrir</translation>
        </message>
        <message>
            <source>Download</source>
            <translation>Descargar…</translation>
        </message>
        <message>
            <source>Download Complete</source>
            <translation>Descarga completada</translation>
        </message>
        <message>
            <source>Download Failed</source>
            <translation>Error en la descarga</translation>
        </message>
        <message>
            <source>Download template</source>
            <translation>Descargar plantilla</translation>
        </message>
        <message>
            <source>Download to current floder</source>
            <translation>Descargar en la carpeta actual</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Editar</translation>
        </message>
        <message>
            <source>Edit reply</source>
            <translation>Editar respuesta</translation>
        </message>
        <message>
            <source>Email Already Exists</source>
            <translation>El correo electrónico ya existe</translation>
        </message>
        <message>
            <source>Email Already Registered</source>
            <translation>El correo electrónico ya está registrado</translation>
        </message>
        <message>
            <source>Emoji</source>
            <translation>Emoji</translation>
        </message>
        <message>
            <source>Emoji Accessibility Tips</source>
            <translation>Abre el selector de emojis y caracteres del escritorio</translation>
        </message>
        <message>
            <source>Excel backup</source>
            <translation>Hojas de cálculo</translation>
        </message>
        <message>
            <source>Exit Full Screen</source>
            <translation>Salir de pantalla completa</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Export Complete</source>
            <translation>Exportación completada</translation>
        </message>
        <message>
            <source>Export Failed</source>
            <translation>Error al exportar</translation>
        </message>
        <message>
            <source>Export to Excel</source>
            <translation>Exportar a Excel</translation>
        </message>
        <message>
            <source>Export to current folder</source>
            <translation>Exportar a la carpeta actual</translation>
        </message>
        <message>
            <source>FAQ Documentation</source>
            <translation>Preguntas frecuentes</translation>
        </message>
        <message>
            <source>Failed to get user info!</source>
            <translation>¡No se pudo obtener la información del usuario!</translation>
        </message>
        <message>
            <source>Femal</source>
            <translation>Mujer</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>File content error</source>
            <translation>El contenido del archivo no es válido</translation>
        </message>
        <message>
            <source>File is empty</source>
            <translation>El archivo está vacío</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Archivos</translation>
        </message>
        <message>
            <source>Firefox desc</source>
            <translation>Navegador web</translation>
        </message>
        <message>
            <source>Font size</source>
            <translation>Tamaño de letra</translation>
        </message>
        <message>
            <source>Forgot password</source>
            <translation>Contraseña olvidada</translation>
        </message>
        <message>
            <source>Forgot password?</source>
            <translation>¿Olvidaste la contraseña?</translation>
        </message>
        <message>
            <source>Free Apps</source>
            <translation>Apps gratuitas</translation>
        </message>
        <message>
            <source>Free sign up</source>
            <translation>Regístrate gratis</translation>
        </message>
        <message>
            <source>FreeCAD desc</source>
            <translation>Diseño 3D paramétrico</translation>
        </message>
        <message>
            <source>Full Screen</source>
            <translation>Pantalla completa</translation>
        </message>
        <message>
            <source>Function key to open</source>
            <translation>Tecla de función para abrir</translation>
        </message>
        <message>
            <source>Function need full disk access</source>
            <translation>Velmora no puede leer esta carpeta ni su contenido. Comprueba los permisos de la carpeta e inténtalo de nuevo.</translation>
        </message>
        <message>
            <source>GIMP desc</source>
            <translation>Retoque fotográfico, edición de imágenes y dibujo</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>GnuCash desc</source>
            <translation>Contabilidad personal y de pequeñas empresas</translation>
        </message>
        <message>
            <source>Group name up to 10 characters</source>
            <translation>Un nombre de categoría tiene como máximo 10 caracteres</translation>
        </message>
        <message>
            <source>Groups</source>
            <translation>Grupos</translation>
        </message>
        <message>
            <source>HandBrake desc</source>
            <translation>Convierte vídeos entre formatos</translation>
        </message>
        <message>
            <source>Hide the quick-reply window after a reply is inserted</source>
            <translation>Ocultar la ventana de respuesta rápida tras insertar una respuesta</translation>
        </message>
        <message>
            <source>Hot key explanation</source>
            <translation>Pulsa esta combinación de teclas en cualquier aplicación para abrir o cerrar la ventana de respuesta rápida. Haz clic en el recuadro y pulsa la nueva combinación; una tecla modificadora con Suprimir la borra.</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Import Complete</source>
            <translation>Importación completada</translation>
        </message>
        <message>
            <source>Import Failed</source>
            <translation>Error al importar</translation>
        </message>
        <message>
            <source>Import from Excel</source>
            <translation>Importar desde Excel</translation>
        </message>
        <message>
            <source>Incorrect Username or Password</source>
            <translation>Usuario o contraseña incorrectos</translation>
        </message>
        <message>
            <source>Incorrect Verification Code</source>
            <translation>Código de verificación incorrecto</translation>
        </message>
        <message>
            <source>Inkscape desc</source>
            <translation>Dibujo vectorial e ilustración</translation>
        </message>
        <message>
            <source>Insert picture</source>
            <translation>Insertar imagen</translation>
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
            <source>Invalid Email Format</source>
            <translation>Formato de correo electrónico no válido</translation>
        </message>
        <message>
            <source>Invalid Parameters</source>
            <translation>Parámetros no válidos</translation>
        </message>
        <message>
            <source>Invalid Phone Number Format</source>
            <translation>Formato de número de teléfono no válido</translation>
        </message>
        <message>
            <source>Invalid Verification Code</source>
            <translation>Código de verificación no válido</translation>
        </message>
        <message>
            <source>Join the user community</source>
            <translation>Unirse a la comunidad de usuarios</translation>
        </message>
        <message>
            <source>Kdenlive desc</source>
            <translation>Edición de vídeo</translation>
        </message>
        <message>
            <source>KeePassXC desc</source>
            <translation>Guarda tus contraseñas de forma segura</translation>
        </message>
        <message>
            <source>Kind tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>Krita desc</source>
            <translation>Pintura digital para artistas</translation>
        </message>
        <message>
            <source>Language</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Later</source>
            <translation>Más tarde</translation>
        </message>
        <message>
            <source>Launch at login could not be turned off</source>
            <translation>No se pudo desactivar el inicio al iniciar sesión</translation>
        </message>
        <message>
            <source>Launch at login could not be turned on</source>
            <translation>No se pudo activar el inicio al iniciar sesión</translation>
        </message>
        <message>
            <source>LibreOffice Calc desc</source>
            <translation>Hojas de cálculo y gráficos</translation>
        </message>
        <message>
            <source>LibreOffice Impress desc</source>
            <translation>Diapositivas y presentaciones</translation>
        </message>
        <message>
            <source>LibreOffice Writer desc</source>
            <translation>Procesador de textos y maquetación</translation>
        </message>
        <message>
            <source>Local backup</source>
            <translation>Copia local</translation>
        </message>
        <message>
            <source>Log in iCloud</source>
            <translation>Elegir una carpeta en la nube…</translation>
        </message>
        <message>
            <source>Logged out successfully!</source>
            <translation>¡Sesión cerrada!</translation>
        </message>
        <message>
            <source>Login</source>
            <translation>Iniciar sesión</translation>
        </message>
        <message>
            <source>Login Expired</source>
            <translation>La sesión ha caducado</translation>
        </message>
        <message>
            <source>Login Invalid</source>
            <translation>La sesión no es válida</translation>
        </message>
        <message>
            <source>Login agreement</source>
            <translation>Acepto la %1 y las %2</translation>
        </message>
        <message>
            <source>Login expired!</source>
            <translation>¡La sesión ha caducado!</translation>
        </message>
        <message>
            <source>Login failed!</source>
            <translation>¡Error al iniciar sesión!</translation>
        </message>
        <message>
            <source>Login successful!</source>
            <translation>¡Sesión iniciada!</translation>
        </message>
        <message>
            <source>Male</source>
            <translation>Hombre</translation>
        </message>
        <message>
            <source>Manage replies</source>
            <translation>Gestionar respuestas</translation>
        </message>
        <message>
            <source>Minimize</source>
            <translation>Minimizar</translation>
        </message>
        <message>
            <source>Missing Request Parameters</source>
            <translation>Faltan parámetros en la solicitud</translation>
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
            <source>Network Connection Lost</source>
            <translation>Se perdió la conexión de red</translation>
        </message>
        <message>
            <source>New Password</source>
            <translation>Nueva contraseña</translation>
        </message>
        <message>
            <source>New category</source>
            <translation>Nueva categoría</translation>
        </message>
        <message>
            <source>New version found</source>
            <translation>Hay una nueva versión de Velmora</translation>
        </message>
        <message>
            <source>No Internet Connection</source>
            <translation>Sin conexión a Internet</translation>
        </message>
        <message>
            <source>No address for the account server is set.</source>
            <translation>No hay ninguna dirección configurada para el servidor de cuentas.</translation>
        </message>
        <message>
            <source>No address for update checks is set.</source>
            <translation>No hay ninguna dirección configurada para buscar actualizaciones.</translation>
        </message>
        <message>
            <source>No backup</source>
            <translation>Sin copia de seguridad</translation>
        </message>
        <message>
            <source>No character picker</source>
            <translation>Este escritorio no tiene selector de emojis ni de caracteres</translation>
        </message>
        <message>
            <source>No yet</source>
            <translation>Todavía no</translation>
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
            <source>OBS Studio desc</source>
            <translation>Grabación de pantalla y emisión en directo</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Official Website:</source>
            <translation>Sitio web oficial:</translation>
        </message>
        <message>
            <source>Open file failed</source>
            <translation>No se pudo abrir el archivo</translation>
        </message>
        <message>
            <source>Open the quick-reply window where you last clicked</source>
            <translation>Abrir la ventana de respuesta rápida donde hiciste clic por última vez</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>Password Change Failed</source>
            <translation>No se pudo cambiar la contraseña</translation>
        </message>
        <message>
            <source>Password Required</source>
            <translation>Se requiere la contraseña</translation>
        </message>
        <message>
            <source>Password login</source>
            <translation>Contraseña</translation>
        </message>
        <message>
            <source>Phone Number Already Exists</source>
            <translation>El número de teléfono ya existe</translation>
        </message>
        <message>
            <source>Phone Number Already Registered</source>
            <translation>El número de teléfono ya está registrado</translation>
        </message>
        <message>
            <source>Phone Number Not Found</source>
            <translation>No se encontró el número de teléfono</translation>
        </message>
        <message>
            <source>Phone Number Required</source>
            <translation>Se requiere el número de teléfono</translation>
        </message>
        <message>
            <source>Phone number</source>
            <translation>Número de teléfono</translation>
        </message>
        <message>
            <source>Pin window</source>
            <translation>Fijar ventana</translation>
        </message>
        <message>
            <source>Please choose a category</source>
            <translation>Elige o añade primero una categoría</translation>
        </message>
        <message>
            <source>Please confirm that you have carefully read the Privacy Policy and Terms of Use, click Sure to agree and log in</source>
            <translation>Confirma que has leído con atención la Política de privacidad y las Condiciones de uso; haz clic en Aceptar para aceptarlas e iniciar sesión</translation>
        </message>
        <message>
            <source>Please enter SMS verification code</source>
            <translation>Introduce el código de verificación del SMS</translation>
        </message>
        <message>
            <source>Please enter a valid phone number</source>
            <translation>Introduce un número de teléfono válido</translation>
        </message>
        <message>
            <source>Please enter password</source>
            <translation>Introduce la contraseña</translation>
        </message>
        <message>
            <source>Please enter phone number</source>
            <translation>Introduce el número de teléfono</translation>
        </message>
        <message>
            <source>Please input group name</source>
            <translation>Introduce un nombre de categoría</translation>
        </message>
        <message>
            <source>Please select at least one</source>
            <translation>Selecciona al menos uno</translation>
        </message>
        <message>
            <source>Please select backup file</source>
            <translation>Selecciona un archivo de copia de seguridad</translation>
        </message>
        <message>
            <source>Please select excel file</source>
            <translation>Selecciona un archivo de Excel</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferencias</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Política de privacidad</translation>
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
            <source>Quick reply</source>
            <translation>Respuesta rápida</translation>
        </message>
        <message>
            <source>Quick reply backup</source>
            <translation>Copia de las respuestas rápidas</translation>
        </message>
        <message>
            <source>Quick reply database</source>
            <translation>Base de datos de respuestas rápidas</translation>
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
            <source>Registration failed!</source>
            <translation>¡Error en el registro!</translation>
        </message>
        <message>
            <source>Registration successful!</source>
            <translation>¡Registro completado!</translation>
        </message>
        <message>
            <source>Release notes</source>
            <translation>Notas de la versión</translation>
        </message>
        <message>
            <source>Remmina desc</source>
            <translation>Cliente de escritorio remoto</translation>
        </message>
        <message>
            <source>Replies</source>
            <translation>Respuestas</translation>
        </message>
        <message>
            <source>Replies imported, settings unchanged</source>
            <translation>Respuestas importadas, configuración sin cambios</translation>
        </message>
        <message>
            <source>Replies restored, settings unchanged</source>
            <translation>Respuestas restauradas, configuración sin cambios</translation>
        </message>
        <message>
            <source>Reply editor</source>
            <translation>Editor de respuestas</translation>
        </message>
        <message>
            <source>Request Cancelled</source>
            <translation>Solicitud cancelada</translation>
        </message>
        <message>
            <source>Request Failed Contact Support</source>
            <translation>La solicitud ha fallado. Ponte en contacto con soporte.</translation>
        </message>
        <message>
            <source>Request Path Not Found</source>
            <translation>No se encontró la ruta de la solicitud</translation>
        </message>
        <message>
            <source>Request Timed Out</source>
            <translation>Se agotó el tiempo de la solicitud</translation>
        </message>
        <message>
            <source>Resend</source>
            <translation>Reenviar</translation>
        </message>
        <message>
            <source>Reset failed!</source>
            <translation>¡Error al restablecer!</translation>
        </message>
        <message>
            <source>Reset successful!</source>
            <translation>¡Restablecimiento completado!</translation>
        </message>
        <message>
            <source>Rhythmbox desc</source>
            <translation>Reproduce y organiza música</translation>
        </message>
        <message>
            <source>SMS Sent Too Frequently</source>
            <translation>Se han enviado SMS con demasiada frecuencia</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Save failed</source>
            <translation>No se pudo guardar</translation>
        </message>
        <message>
            <source>Save succeed</source>
            <translation>Guardado</translation>
        </message>
        <message>
            <source>Saved as a new reply</source>
            <translation>Guardada como respuesta nueva: la original se había cambiado en otro lugar</translation>
        </message>
        <message>
            <source>Scribus desc</source>
            <translation>Autoedición</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Secure Connection Failed</source>
            <translation>Error en la conexión segura</translation>
        </message>
        <message>
            <source>Send reply</source>
            <translation>Enviar respuesta</translation>
        </message>
        <message>
            <source>Send verification code</source>
            <translation>Enviar código</translation>
        </message>
        <message>
            <source>Sent successfully!</source>
            <translation>¡Enviado!</translation>
        </message>
        <message>
            <source>Server Certificate Expired</source>
            <translation>El certificado del servidor ha caducado</translation>
        </message>
        <message>
            <source>Server Not Found</source>
            <translation>No se encontró el servidor</translation>
        </message>
        <message>
            <source>Set failed!</source>
            <translation>¡No se pudo establecer!</translation>
        </message>
        <message>
            <source>Set password</source>
            <translation>Establecer contraseña</translation>
        </message>
        <message>
            <source>Set successfully!</source>
            <translation>¡Establecida!</translation>
        </message>
        <message>
            <source>Setting</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Settings imported, replies unchanged</source>
            <translation>Configuración importada, respuestas sin cambios</translation>
        </message>
        <message>
            <source>Settings restored, replies unchanged</source>
            <translation>Configuración restaurada, respuestas sin cambios</translation>
        </message>
        <message>
            <source>Shotcut desc</source>
            <translation>Edición de vídeo</translation>
        </message>
        <message>
            <source>Show Velmora in the system tray</source>
            <translation>Mostrar Velmora en la bandeja del sistema</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Mostrar contraseña</translation>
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
            <source>Sign up</source>
            <translation>Registrarse</translation>
        </message>
        <message>
            <source>Slide to verify</source>
            <translation>Desliza para verificar</translation>
        </message>
        <message>
            <source>Start Velmora when you log in</source>
            <translation>Abrir Velmora al iniciar sesión</translation>
        </message>
        <message>
            <source>Study tutorial</source>
            <translation>Tutorial</translation>
        </message>
        <message>
            <source>Submit</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Correcto</translation>
        </message>
        <message>
            <source>Sure</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Sure to delete</source>
            <translation>¿Eliminar esta respuesta?</translation>
        </message>
        <message>
            <source>Switch reply groups by pointing at their tabs</source>
            <translation>Cambiar de grupo de respuestas al señalar su pestaña</translation>
        </message>
        <message>
            <source>Sync from iCloud</source>
            <translation>Restaurar desde la carpeta en la nube</translation>
        </message>
        <message>
            <source>Teaching Video</source>
            <translation>Ver el vídeo tutorial</translation>
        </message>
        <message>
            <source>Terms of Use</source>
            <translation>Condiciones de uso</translation>
        </message>
        <message>
            <source>The address of this page is not set</source>
            <translation>La dirección de esta página no está configurada</translation>
        </message>
        <message>
            <source>The update information cannot be read.</source>
            <translation>No se puede leer la información de actualización que envió el servidor.</translation>
        </message>
        <message>
            <source>The update server cannot be reached.</source>
            <translation>No se puede conectar con el servidor de actualizaciones. Comprueba la conexión e inténtalo más tarde.</translation>
        </message>
        <message>
            <source>Thunderbird desc</source>
            <translation>Correo, calendarios y chat</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Título</translation>
        </message>
        <message>
            <source>To Authorize</source>
            <translation>Mostrar detalles</translation>
        </message>
        <message>
            <source>Too Many Incorrect Password Attempts</source>
            <translation>Demasiados intentos de contraseña incorrectos</translation>
        </message>
        <message>
            <source>Too Many Requests</source>
            <translation>Demasiadas solicitudes</translation>
        </message>
        <message>
            <source>Transmission desc</source>
            <translation>Comparte archivos por BitTorrent</translation>
        </message>
        <message>
            <source>Unable to Connect to Server</source>
            <translation>No se puede conectar con el servidor</translation>
        </message>
        <message>
            <source>Untrusted Server Certificate</source>
            <translation>Certificado del servidor no fiable</translation>
        </message>
        <message>
            <source>Upload to iCloud</source>
            <translation>Subir a la carpeta en la nube</translation>
        </message>
        <message>
            <source>User Center</source>
            <translation>Centro de usuario</translation>
        </message>
        <message>
            <source>User Not Found</source>
            <translation>No se encontró el usuario</translation>
        </message>
        <message>
            <source>User Not Found or Incorrect Password</source>
            <translation>No se encontró el usuario o la contraseña es incorrecta</translation>
        </message>
        <message>
            <source>User community explanation</source>
            <translation>Comparte trucos y respuestas con otros usuarios de Velmora.</translation>
        </message>
        <message>
            <source>VLC desc</source>
            <translation>Reproduce casi cualquier archivo de vídeo y audio</translation>
        </message>
        <message>
            <source>Velmora %1 is available; you have %2.</source>
            <translation>Velmora %1 está disponible; tienes la %2.</translation>
        </message>
        <message>
            <source>Velmora %1 is the latest version.</source>
            <translation>Velmora %1 es la versión más reciente.</translation>
        </message>
        <message>
            <source>Velmora Preferences</source>
            <translation>Preferencias de Velmora</translation>
        </message>
        <message>
            <source>Velmora desc</source>
            <translation>Respuestas guardadas, escritas en cualquier aplicación</translation>
        </message>
        <message>
            <source>Verification Code Expired</source>
            <translation>El código de verificación ha caducado</translation>
        </message>
        <message>
            <source>Verification code</source>
            <translation>Código de verificación</translation>
        </message>
        <message>
            <source>Verification code login</source>
            <translation>Código SMS</translation>
        </message>
        <message>
            <source>Verification failed!</source>
            <translation>¡Error en la verificación!</translation>
        </message>
        <message>
            <source>Xournal++ desc</source>
            <translation>Notas manuscritas y anotación de PDF</translation>
        </message>
        <message>
            <source>calibre desc</source>
            <translation>Gestiona y convierte libros electrónicos</translation>
        </message>
        <message>
            <source>darktable desc</source>
            <translation>Revelado de fotos RAW</translation>
        </message>
        <message>
            <source>iCloud backup</source>
            <translation>Carpeta en la nube</translation>
        </message>
        <message>
            <source>iCloud folder not saved</source>
            <translation>No se pudo guardar la carpeta en la nube</translation>
        </message>
        <message>
            <source>iCloud has backed up</source>
            <translation>Copiado en la carpeta en la nube</translation>
        </message>
        <message>
            <source>iCloud hasn't backed up</source>
            <translation>Aún no se ha copiado en la carpeta en la nube</translation>
        </message>
        <message>
            <source>iCloud login tips</source>
            <translation>Elige una carpeta que tu propio cliente de sincronización mantenga al día con tus otros ordenadores. Las copias se guardan en «Velmora» dentro de ella, y no se toca nada más.</translation>
        </message>
        <message>
            <source>iCloud permissions are not turned on</source>
            <translation>No se ha elegido ninguna carpeta en la nube</translation>
        </message>
        <message>
            <source>iCloud sync failed</source>
            <translation>Error al sincronizar con la carpeta en la nube</translation>
        </message>
        <message>
            <source>iCloud sync succeeded</source>
            <translation>Sincronización con la carpeta en la nube completada</translation>
        </message>
        <message>
            <source>iCloud syncing</source>
            <translation>Sincronizando con la carpeta en la nube</translation>
        </message>
        <message>
            <source>⇧ Shift</source>
            <translation>⇧ Mayús</translation>
        </message>
        <message>
            <source>⌃ Control (the Ctrl key)</source>
            <translation>⌃ Control (la tecla Ctrl)</translation>
        </message>
        <message>
            <source>⌘ Command (the Super key)</source>
            <translation>⌘ Comando (la tecla Super)</translation>
        </message>
        <message>
            <source>⌥ Option (the Alt key)</source>
            <translation>⌥ Opción (la tecla Alt)</translation>
        </message>
        <message>
            <source>✓ Verified successfully</source>
            <translation>✓ Verificación correcta</translation>
        </message>
    </context>
</TS>
