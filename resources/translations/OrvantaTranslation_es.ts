<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>Añadir una acción</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>Duplicar la acción</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>Eliminar la acción</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>Nombre de la acción</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>p. ej.: LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>Defina los pasos (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ Paso</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>Importar JSON...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>Exportar JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>Actualizar interfaces</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>Volver a explorar widgets</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>Señales del objeto seleccionado</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>Señal (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Sin procesar</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>Crear workflow (Signal) desde la selección</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>Señales</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>Equipos / paquetes / claves de origen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>Crear workflow (Bridge) desde la clave seleccionada</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>timerName</source>
        <translation>timerName</translation>
    </message>
    <message>
        <source>periodMs</source>
        <translation>periodMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Timer)</source>
        <translation>Crear workflow (Timer)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>Crear workflow (Startup)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Disparadores</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>Workflows</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparador</translation>
    </message>
    <message>
        <source>objectName</source>
        <translation>objectName</translation>
    </message>
    <message>
        <source>signalName</source>
        <translation>signalName</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>deviceId</source>
        <translation>deviceId</translation>
    </message>
    <message>
        <source>packetId</source>
        <translation>packetId</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>Condition (optionnelle)</source>
        <translation>Condición (opcional)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>Activar flanco para invoke (bridges)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>Activar expresión transform(...)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>Valor/Expr.</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>Añadir acción</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>Quitar acción</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>Vista previa JSON de ActionManager</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>Guardar JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Exportar JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>No se puede escribir: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>Abrir JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>Importar JSON</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>Archivo no válido: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>Acciones disponibles</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>Haga clic en una acción y luego pulse un botón.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>Ninguna acción</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>Pulse un botón para asignar «%1».</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>Asignación no guardada: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>condición</translation>
    </message>
    <message>
        <source>when</source>
        <translation>cuando</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>Elegir una acción</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;predeterminado&gt;</translation>
    </message>
</context>
<context>
    <name>ActionToolBox</name>
    <message>
        <source>ActionToolBox</source>
        <translation>ActionToolBox</translation>
    </message>
</context>
<context>
    <name>AdminApprovalDialog</name>
    <message>
        <source>Confirmation administrateur</source>
        <translation>Confirmación del administrador</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Una cuenta Dev o Admin debe ser confirmada por un administrador.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>Usuario del administrador</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>Contraseña del administrador</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AlgoManagerTabs</name>
    <message>
        <source>%1 · %2/%3</source>
        <translation>%1 · %2/%3</translation>
    </message>
    <message>
        <source>Presets ▾</source>
        <translation>Preajustes ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>Guardar la configuración en el equipo (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>Guardar como preajuste…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>Recargar desde el equipo</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>Eliminar…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>Abrir la carpeta de preajustes</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>Nombre del preajuste</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>Nombre del preajuste:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>¿Reemplazar?</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>El preajuste «%1» ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>No se pudo guardar el preajuste.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>No se pudo eliminar el preajuste.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>respuesta de inicio de sesión no válida</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>Actualización automática</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>Conectando con la unidad...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>Error de conexión: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>Sesión caducada.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>No hay ningún paquete disponible para esta plataforma.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>Paquete rechazado: el manifiesto no indica su huella SHA-256.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>Descargando el paquete...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>No se puede crear %1</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>Descarga: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>Error de descarga: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>el paquete supera el tamaño anunciado por el manifiesto (%1 bytes)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>Error de escritura local.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>%1 bytes recibidos, el manifiesto anuncia %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>la huella SHA-256 no coincide con la del manifiesto</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>Conexión no disponible.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>Enviando a la unidad...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>Envío: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>Error de envío: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>Verificando la firma...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>Firma no válida: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Instalando...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>Error de instalación.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>Actualizar Ferrolt</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>Unidad: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>Versión de destino: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>LISTO</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  Conexión</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  Descarga</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  Envío</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  Verificación</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  Instalación</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>CONEXIÓN</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>INSTALACIÓN CORRECTA</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONECTAR</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>DESCARGANDO</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>DESCARGAR</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>ENVIANDO</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>ENVIAR</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>VERIFICACIÓN</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>VERIFICAR</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>INSTALACIÓN</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALAR</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINADO</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>no se han recibido datos durante %1 s</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>el paquete supera %1 bytes y el manifiesto no indica ningún tamaño</translation>
    </message>
</context>
<context>
    <name>ByteSize</name>
    <message>
        <source>%1 o</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 Ko</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 Go</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>ConfigWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>Panel de configuración:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>Configuración del mapa</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Page_Name</source>
        <translation>Page_Name</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
</context>
<context>
    <name>Control</name>
    <message>
        <source>No camera found</source>
        <translation>No se ha encontrado ninguna cámara</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>No hay ningún modo de grabación activado.
Active la grabación local o en Ferrolt en los ajustes.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MULTIMEDIA</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>ÚLTIMOS REMOTOS</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>Ningún equipo seleccionado</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>ir a multimedia -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Error de inicio de sesión: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sesión caducada</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>No se ha encontrado ningún archivo multimedia</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Guardar archivo multimedia</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>¿Eliminar el archivo multimedia seleccionado?</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>No se pudo tomar la imagen de la página.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>No hay vídeo que grabar. Vuelva a iniciar la grabación en cuanto una cámara muestre imagen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>No se puede crear la carpeta %1. Compruebe que su disco está conectado y tiene permiso de escritura y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>El vídeo %1 todavía no muestra imagen, por lo que no se graba. Compruebe que la cámara está transmitiendo y vuelva a iniciar la grabación.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>EO</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>total</source>
        <translation>total</translation>
    </message>
    <message>
        <source>Tx</source>
        <translation>Tx</translation>
    </message>
    <message>
        <source>Mo/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>Rx</source>
        <translation>Rx</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>Cámara infrarroja</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Gimball</source>
        <translation>Gimbal</translation>
    </message>
    <message>
        <source>Drift kill</source>
        <translation>Compensación de deriva</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>Forzada</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>Zoom vinculado</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>Puntero láser</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>Armar el láser</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>DISPARO</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>Telémetro láser</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>Tipo de medida</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mín</translation>
    </message>
    <message>
        <source>max</source>
        <translation>máx</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Ajustes de cámara</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Enfoque</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>Cámara diurna</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>Al cambiar el zoom</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>Amplio rango dinámico</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>Filtro ICR</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>Cámara nocturna</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>Tipo de NUC</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>Blanco caliente</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>Negro caliente</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>Paleta personalizada</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>Procesamiento de vídeo</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>Estabilización</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>Ajustes de navegación</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>Modo de navegación: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  Otro</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>Designador láser</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>Código de pulsos:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>Armar</translation>
    </message>
    <message>
        <source>30s</source>
        <translation>30s</translation>
    </message>
    <message>
        <source>+10s</source>
        <translation>+10s</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>Velocidad de giro</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>Velocidad de inclinación</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>Invertir los mandos</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Seguimiento</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>Anchura del recuadro</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>Altura del recuadro</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>En local</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>En el Ferrolt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC objetivo IR + gimbal</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC objetivo IR</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC gimbal</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Auto 1hz</source>
        <translation>Auto 1hz</translation>
    </message>
    <message>
        <source>Auto 4hz</source>
        <translation>Auto 4hz</translation>
    </message>
    <message>
        <source>Auto 10hz</source>
        <translation>Auto 10hz</translation>
    </message>
    <message>
        <source>Auto 20hz</source>
        <translation>Auto 20hz</translation>
    </message>
    <message>
        <source>Fire 15s</source>
        <translation>Disparo 15 s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>Disparo 25 s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>Disparo 35 s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>Disparo 50 s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>No se pudieron guardar los ajustes de control en %1. Libere espacio en el disco o haga que el archivo admita escritura; los valores permanecen en los controles y se guardarán con el próximo cambio.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>Elegir un archivo de registro</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>Archivos de texto (*.txt);;Todos (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>Consola de depuración - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>Filtrar las categorías...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>Activar todo</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>Desactivar todo</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Desplazamiento automático</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>Guardar en un archivo</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>Ruta del archivo de registro</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/sesión</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activada</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>Puerto UDP en uso</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>El puerto UDP %1 ya está en uso por:
%2

¿Desea cerrar estos procesos y volver a intentarlo?</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>No se ha encontrado ninguna dirección IP para el equipo seleccionado.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>El manifiesto de actualización aún no está disponible.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>No se ha encontrado ningún paquete de actualización compatible.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Unirse a la red</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>La dirección del equipo %1 no es una dirección IPv4: no es posible unirse a su red.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - Configuración</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>Quitar este archivo</translation>
    </message>
</context>
<context>
    <name>FerroltConfig</name>
    <message>
        <source>Ferrolt</source>
        <translation>Ferrolt</translation>
    </message>
</context>
<context>
    <name>Gamepad::ActionToolBox</name>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;predeterminado&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Sin nombre&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>Sin controles</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>Interfaz: conectada</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>Interfaz: conectando</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>Interfaz: desconectada</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>No se puede cargar la configuración: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>Formato de configuración no reconocido.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>Nuevo mando</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>Nombre del mando:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>Elegir la imagen del mando</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>Asociación</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>Este mando ya está asociado a otro perfil.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>No se puede escribir meta.json: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>Elegir una nueva imagen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>Nuevo…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>Cambiar la imagen…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>Cobertura completa</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>Todos los mandos conectados ya están asociados a un perfil.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>«%1» ya está asociado a otro perfil.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>Asociación de mando</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>Todos los mandos conectados ya están asociados.
Puede crear un perfil sin mando y asociarlo más tarde.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>Elija el mando que desea asociar:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>Gatillo detectado</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>Este gatillo envía un eje (%1) y un botón (%2).
¿Cuál desea utilizar?</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>Usar el eje (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>Usar el botón (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>Recordar para «%1»</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>No se puede escribir la configuración predeterminada: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>Error al escribir la asignación: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (copia)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>No se puede copiar la configuración.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>Error al copiar la asignación: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>Error al guardar la configuración: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>Error al guardar la asignación: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>Error al guardar meta.json: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>Escritura incompleta en %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>JSON no válido en %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>No se puede copiar la imagen %1 en %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>Error al escribir la imagen %1 (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>Sin
imagen</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>Superposición vacía.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>Captura PNG…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>Capturas PNG (todas)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>Este perfil está vinculado a un mando. Copiar y pegar solo están disponibles para perfiles no vinculados.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>Exportar el mando</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>Configuración Talvek (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>Error de exportación: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>Importar un mando</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>Configuración Talvek (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>archivo demasiado grande</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>Este archivo está vinculado a un mando. Pegar e importar solo se permiten en perfiles no vinculados.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>No se puede importar este archivo.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>Este perfil está vinculado a «%1». Copiar y pegar están reservados a los perfiles no vinculados.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>El portapapeles no contiene ninguna configuración Talvek válida.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>No se ha encontrado ninguna configuración Talvek en el portapapeles.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>Este perfil está vinculado a un mando. Pegar solo se permite en perfiles no vinculados.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>No se puede crear el mando a partir de los datos.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>Exportar captura PNG</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>Captura PNG</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>No se puede generar la captura: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>Error al guardar el PNG: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>Carpeta de salida vacía.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>No se puede guardar la configuración actual.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>No se puede crear la carpeta: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>Elegir una carpeta para las capturas</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>Capturas PNG</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>No se pueden generar las capturas.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>Capturas generadas: %1
Errores:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>Capturas generadas: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>Datos del portapapeles no válidos (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>demasiado grandes</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>Tipo inesperado en el portapapeles.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>Mando importado</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>Error al guardar el PNG</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>Error al escribir la imagen: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>Error al escribir overlay.json: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>Error al escribir meta.json: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>Dirección no encontrada</translation>
    </message>
</context>
<context>
    <name>HandsetComPlugin</name>
    <message>
        <source>Gamepad</source>
        <translation>Mando</translation>
    </message>
</context>
<context>
    <name>HardRecording</name>
    <message>
        <source>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</source>
        <translation>El disco está lleno: la grabación %1 se ha detenido.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>La grabación %1 se ha detenido: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>No se puede crear ahí el bloqueo que mantiene el programa en una sola instancia.
Inicio cancelado.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 ya está en ejecución</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>Hay otra instancia de %1 en ejecución.
¿Desea cerrarla e iniciar esta instancia?</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>No se puede cerrar la otra instancia.
Inicio cancelado.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>Añadir un marcador aquí</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>Cargar funciones (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>Exportar asignación JSON...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>Cargar funciones (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>Funciones</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>No se ha encontrado ninguna matriz &apos;ref&apos; en %1</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>%1 funciones cargadas</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>Exportar asignación JSON</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>Exportar asignación</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>No se pudo leer %1: se conserva como %2.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>Asignación exportada a %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>Nueva clave…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>Valor (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>Propiedad libre</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Nueva entrada</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>Clave: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>Elemento %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>Lista de equipos</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>El archivo de equipos %1 no se puede leer: se ha apartado como %2 y la lista empieza vacía.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>El archivo de equipos %1 no se puede leer y no se ha podido apartar: la lista empieza vacía.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>no se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>No se pudo guardar la lista de equipos: %1

Mientras no se pueda guardar, sus cambios (equipos eliminados, nombres, selección) se perderán al cerrar el programa.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>Lista de mandos</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>El archivo de mandos %1 no se puede leer: se ha apartado como %2 y la lista empieza vacía.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>El archivo de mandos %1 no se puede leer y no se ha podido apartar: la lista empieza vacía.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>Añadir una línea</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>Quitar la selección</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>Nueva entrada</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>Etiqueta:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>La carpeta %1 es de solo lectura.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>Acceso denegado a la carpeta %1.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>El disco de la carpeta %1 está lleno.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>No se pudo crear el archivo %1.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Basculer plein écran</source>
        <translation>Alternar pantalla completa</translation>
    </message>
</context>
<context>
    <name>ManetteConfigurationWidget</name>
    <message>
        <source>Gamepad</source>
        <translation>Mando</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Asignación</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>Diseñador de acciones</translation>
    </message>
</context>
<context>
    <name>MapCatalogPage</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cartes (Map)</source>
        <translation>Mapas</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>Enlace URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>Añadir / Actualizar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>Zonas sin conexión</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>Mapa / Zona</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>Teselas</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>Zonas sin conexión</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Import offline map</source>
        <translation>Importar un mapa sin conexión</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>Zoom %1  ·  %2 zona(s)  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>Mapa desconocido</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>X %1-%2  ·  Y %3-%4  ·  Zoom %5</source>
        <translation>X %1-%2  ·  Y %3-%4  ·  Zoom %5</translation>
    </message>
    <message>
        <source>Zones offline (%1) - %2 tuiles - %3</source>
        <translation>Zonas sin conexión (%1) - %2 teselas - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>Eliminar la selección</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>Exportar como .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>Importar un .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>Eliminar todas las zonas z%1</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>Exportar zonas como .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>Error en la exportación .pirrak</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>Importar zonas .pirrak</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>No se ha importado ninguna zona</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>Archivo Pirrak (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>Exportación .pirrak: descargando las teselas que faltan...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>Mapa n.º %1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>Teselas: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>Elevación: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>Elevación: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>Tamaño: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>Descarga completada.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>Descargando %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>No se puede escribir en %1.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>No se pudo iniciar la descarga.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Error de descarga: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>Envío completado.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>EXPLORADOR MULTIMEDIA</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>ALMACENAMIENTO REMOTO</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>REMOTO</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>Ruta remota…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>¿Seguro que desea eliminar estos elementos?</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>Guardar archivo multimedia</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>Seleccionar la carpeta de descarga</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>Ningún equipo seleccionado</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Error de inicio de sesión: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sesión caducada</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>no se puede crear el archivo temporal: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>no se puede escribir el archivo temporal: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>ninguna descarga en %1</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>Unirse a la red - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Unirse a la red</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Equipo: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>Interfaz: &lt;desconocida&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interfaz: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>ninguna interfaz de red se llama %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>No se pudo solicitar la elevación de privilegios.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>No se pudo iniciar la herramienta de red.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>Cuenta del ordenador de a bordo:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>Correo electrónico de la API</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>Contraseña de la API</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>Contraseña de sudo</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>Inicio de sesión rechazado: introduzca el correo electrónico y la contraseña de la API del ordenador de a bordo</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>Inicio de sesión rechazado: compruebe el correo electrónico y la contraseña de la API (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>Sin respuesta del ordenador de a bordo: compruebe su dirección y la red (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>Sesión caducada: reconectando…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>Cargando el editor…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>Paquete:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>Información del sistema:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>Información del instalador</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>Seleccionar el paquete .deb</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>El nombre del archivo .deb no debe contener espacios.
Cámbielo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>Enviando el paquete…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ Envío completado</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>Válida</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>No válida</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 Actualización disponible</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ Ya está actualizado</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>Instalando...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ Instalación correcta</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ Error de instalación</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>Sesión caducada</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>Inicio de sesión rechazado: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>Ya hay un envío en curso</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>No se pudo iniciar el envío</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>La firma del instalador es incorrecta — instalación interrumpida.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>Frase mágica incorrecta — instalación interrumpida.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>Firma no válida</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>La firma del instalador es incorrecta.
Si conoce la frase mágica, puede forzar la instalación.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>Se requiere la frase mágica</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>Introduzca la frase mágica para continuar:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>Instalación cancelada</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>El paquete recibido por el ordenador de a bordo no es el que se envió (tamaño o huella)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>Nombre del plugin</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>Puerto UDP %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>No se puede vincular el puerto UDP.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>Se ha rechazado el cierre de los procesos.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>No se pueden cerrar todos los procesos. El puerto UDP %1 sigue en uso.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>El puerto UDP %1 sigue en uso.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>Puerto UDP en uso</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>ACT</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;Sin nombre&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>Sin vídeo</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: conectado</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: conectando</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: desconectado</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>Actualización disponible: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
Actual: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>Actualizar a %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>Unirse a la red</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>Red: subred diferente</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: error al vincular UDP</translation>
    </message>
    <message>
        <source>min: %1</source>
        <translation>mín: %1</translation>
    </message>
    <message>
        <source>max: %1</source>
        <translation>máx: %1</translation>
    </message>
    <message>
        <source>def: %1</source>
        <translation>pred.: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>No se puede abrir %1</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>JSON no válido en %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>El archivo existente no se pudo leer ni apartar como %1.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>Desacoplar / Volver a acoplar</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>Este valor no corresponde al tipo del parámetro (%1): no se enviará.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>Valor incompleto o fuera de rango: no se enviará.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>verdadero o falso</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>número entero</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>número decimal</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>lista de bytes</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>lista de verdadero o falso</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>lista de números enteros</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>lista de números decimales</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>lista de textos</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] No se puede unir al grupo %1 en las interfaces activas.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) ha fallado: %2</translation>
    </message>
    <message>
        <source>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] leaveMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</source>
        <translation>[SSDP] joinMulticastGroup FAIL on &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</source>
        <translation>[SSDP] joined %1 on iface &apos;%2&apos; ip %3</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</source>
        <translation>[SSDP] M-SEARCH sent via &apos;%1&apos; (ST=%2 MX=%3)</translation>
    </message>
    <message>
        <source>[SSDP] M-SEARCH envoi échoué: %1</source>
        <translation>[SSDP] Error al enviar M-SEARCH: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>Al menos 6 caracteres </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Desarrollador</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>Registrarse</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>Crear la cuenta</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>Faltan campos</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>Introduzca el usuario y la contraseña.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>Error de inicio de sesión</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>Usuario o contraseña incorrectos.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Este usuario ya está en uso.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>La contraseña debe tener al menos 6 caracteres.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>Error interno al guardar la cuenta.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>Confirmación del administrador rechazada.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>No se puede verificar ninguna cuenta.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>Ningún administrador puede confirmar una cuenta Dev o Admin.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>El archivo de cuentas no se podía leer: se ha apartado como %1 y se ha creado un archivo nuevo.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>El archivo de cuentas %1 no se puede leer.</translation>
    </message>
</context>
<context>
    <name>SkelvaneSplashScreen</name>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>OPERATIONAL OMBRIX SUITE</source>
        <translation>SUITE OPERATIVA OMBRIX</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>Inicializando</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>Hora (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>Rumbo de la plataforma (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>Cabeceo (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>Alabeo (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>Latitud del sensor</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>Longitud del sensor</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>Altitud del sensor (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>Distancia oblicua (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>Latitud del centro de la imagen</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>Longitud del centro de la imagen</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>Objetivos VMTI</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>Muestra la consola de depuración QLoggingCategory.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>El archivo de ajustes %1 es parcialmente ilegible y no se pudo copiar: los ajustes ilegibles se perderán con el próximo cambio.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>El archivo de ajustes %1 es parcialmente ilegible: se ha guardado una copia como %2. Los ajustes ilegibles vuelven a su valor predeterminado.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>el ordenador de a bordo en %1 no ha respondido en %n s</numerusform>
            <numerusform>el ordenador de a bordo en %1 no ha respondido en %n s</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>Láser armado</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Dérive détectée</source>
        <translation>Deriva detectada</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>Carga de CPU</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>Carga de GPU</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>Temp. CPU</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>Temp. GPU</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>Uso de RAM</translation>
    </message>
    <message>
        <source>VDD_IN</source>
        <translation>VDD_IN</translation>
    </message>
    <message>
        <source>VDD_CPU_GPU_CV</source>
        <translation>VDD_CPU_GPU_CV</translation>
    </message>
    <message>
        <source>Waiting for connection...</source>
        <translation>Esperando la conexión...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>CPU media</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>Ahora: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>Cursor: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>Cursor: %1 s</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>Seguir en directo</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>Ahora: %1 s</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>Ajustes de red</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>IP/CIDR</source>
        <translation>IP/CIDR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>IP/CIDR no válida: %1 (se espera una dirección y un prefijo, como 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>Puerta de enlace no válida: %1 (se espera una dirección, como 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>DNS no válido: %1 (se esperan direcciones separadas por comas, como 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>Se requiere el nombre de la conexión</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>No hay cambios de red</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>Aplicando la configuración de red...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>No se pudo leer la información de red</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>Error en la configuración de red</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>Configuración de red aplicada</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>Depuración privada</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>Esperando los parámetros de depuración...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>No se han encontrado parámetros de depuración privados</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sesión caducada</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>Error de inicio de sesión: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>Registros del sistema</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>Registro de Ferrolt</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>Carga del sistema</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>Registros de Corvane</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>Terminal oculto</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>Cronología del sistema</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>PushButton</translation>
    </message>
</context>
<context>
    <name>TaskCardWidget</name>
    <message>
        <source>Tâche</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>Tarea %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>Tarea de ActionManager</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>Tipo de tarea:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Objeto.método)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (propiedad Qt)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>Objeto Qt</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>Valor (opcional)</translation>
    </message>
    <message>
        <source>deviceType</source>
        <translation>deviceType</translation>
    </message>
    <message>
        <source>stringKey</source>
        <translation>stringKey</translation>
    </message>
    <message>
        <source>value</source>
        <translation>valor</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>Selección de destino</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>Por ID (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>Por nombres (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>Grupo de tareas</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>Añadir una tarea</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>Ninguna tarea.
Haga clic en + para añadir una.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>No hay tesela de elevación %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>Falta el token de acceso de Mapbox</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>Tesela de elevación %1/%2/%3 vacía</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>Tesela de elevación %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>La tesela de elevación %1/%2/%3 no es una imagen de tesela</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>El plugin Tessera no ofrece geocodificación.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>El plugin Tessera no ofrece cálculo de rutas.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>El plugin Tessera no ofrece búsqueda de lugares.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>Motor de teselas no disponible.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>Estilo de mapa desconocido.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>URL del servidor de origen no válida.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>URL de tesela no resuelta.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>Respuesta de red vacía.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>Respuesta de tesela separada.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>Tiempo de transferencia de la tesela agotado: sin datos durante %1 ms.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>Datos de tesela vacíos.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>Transferencia de tesela detenida: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>Dejar de escuchar</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>Escuchar un nombre (verde)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>Desactivar (gris)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>Activar (único, gris)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>Forma redonda</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>Forma ovalada</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>Cambiar el nombre del marcador</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>Nombre:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>No hay dirección de la carga útil a la que enviar</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>Seguir</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>No se ha encontrado ningún paquete de actualización compatible.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>No se pudo guardar la sesión en %1: el disco está lleno o el archivo es de solo lectura. En el próximo inicio, la sesión será la anterior a este cambio.</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>Otro programa está usando el archivo de cuentas. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>No se pudieron guardar las cuentas.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>El archivo de cuentas %1 no se puede leer y no se ha podido apartar.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>Este usuario ya está en uso.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>La cuenta %1 está dañada en el archivo de cuentas %2.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>Una cuenta Dev o Admin debe ser confirmada por un administrador.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>Síganos en LinkedIn.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>No se pudo guardar el idioma en %1: se aplica hasta que se cierre el programa y el próximo inicio usará el idioma anterior. Libere espacio en el disco o haga que el archivo admita escritura y vuelva a elegir el idioma.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>Archivo comprimido rechazado: el mapa %1 queda fuera de la carpeta de teselas</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>Archivo comprimido rechazado: la tesela %1 queda fuera de la carpeta de teselas</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>Archivo comprimido rechazado: %1 queda fuera de la carpeta de teselas</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>No se puede crear la carpeta para %1</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>Zona sin conexión</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>Defina el nombre y el zoom y, a continuación, inicie la descarga.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>Nombre de la zona</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>Zoom máximo</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>Descargar también la elevación</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Teselas del mapa</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>Elevación</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>Ajuste el nombre e inicie la descarga.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>Zona lista. Cierre para volver al configurador.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>Extensión ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>activada</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>Estimaciones proporcionadas por el plugin…
Elevación: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>No se pueden calcular las estimaciones.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>Mapas: %1 teselas (~%2)
Elevación: %3 teselas (~%4)
Total estimado: ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 teselas</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 teselas</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · %2 con error</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
</context>
</TS>
