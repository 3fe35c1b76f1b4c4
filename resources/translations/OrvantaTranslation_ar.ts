<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>ActionDesignerWidget</name>
    <message>
        <source> (copy)</source>
        <translation> (نسخة)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Ajouter une action</source>
        <translation>إضافة إجراء</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Dupliquer l&apos;action</source>
        <translation>تكرار الإجراء</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Supprimer l&apos;action</source>
        <translation>حذف الإجراء</translation>
    </message>
    <message>
        <source>Nom de l&apos;action</source>
        <translation>اسم الإجراء</translation>
    </message>
    <message>
        <source>ex: LockOn</source>
        <translation>مثال: LockOn</translation>
    </message>
    <message>
        <source>Definissez les etapes (ref + args + when).</source>
        <translation>حدّد الخطوات (ref + args + when).</translation>
    </message>
    <message>
        <source>+ Etape</source>
        <translation>+ خطوة</translation>
    </message>
</context>
<context>
    <name>ActionJsonDesigner</name>
    <message>
        <source>Importer JSON...</source>
        <translation>استيراد JSON...</translation>
    </message>
    <message>
        <source>Exporter JSON...</source>
        <translation>تصدير JSON...</translation>
    </message>
    <message>
        <source>Rafraîchir interfaces</source>
        <translation>تحديث الواجهات</translation>
    </message>
    <message>
        <source>Rescanner widgets</source>
        <translation>إعادة فحص عناصر الواجهة</translation>
    </message>
    <message>
        <source>Objets</source>
        <translation>الكائنات</translation>
    </message>
    <message>
        <source>ObjectName</source>
        <translation>ObjectName</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>الصنف</translation>
    </message>
    <message>
        <source>Signaux de l’objet sélectionné</source>
        <translation>إشارات الكائن المحدد</translation>
    </message>
    <message>
        <source>Signal (QSignalSpy)</source>
        <translation>الإشارة (QSignalSpy)</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>خام</translation>
    </message>
    <message>
        <source>Créer Workflow (Signal) depuis sélection</source>
        <translation>إنشاء سير عمل (إشارة) من التحديد</translation>
    </message>
    <message>
        <source>Signals</source>
        <translation>الإشارات</translation>
    </message>
    <message>
        <source>Source devices / packets / keys</source>
        <translation>الأجهزة المصدر / الحزم / المفاتيح</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Créer Workflow (Bridge) depuis clé sélectionnée</source>
        <translation>إنشاء سير عمل (جسر) من المفتاح المحدد</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>الأجهزة</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>المؤقّت</translation>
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
        <translation>إنشاء سير عمل (مؤقّت)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source>afterMs</source>
        <translation>afterMs</translation>
    </message>
    <message>
        <source>Créer Workflow (Startup)</source>
        <translation>إنشاء سير عمل (بدء التشغيل)</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>المشغّلات</translation>
    </message>
    <message>
        <source>Workflows</source>
        <translation>مسارات العمل</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>المشغّل</translation>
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
        <translation>الشرط (اختياري)</translation>
    </message>
    <message>
        <source>Activer edge pour invoke (bridges)</source>
        <translation>تفعيل الحافة للاستدعاء (الجسور)</translation>
    </message>
    <message>
        <source>Activer expression transform(...)</source>
        <translation>تفعيل تعبير transform(...)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>الهدف</translation>
    </message>
    <message>
        <source>Value/Expr</source>
        <translation>القيمة/التعبير</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>إضافي</translation>
    </message>
    <message>
        <source>Ajouter action</source>
        <translation>إضافة إجراء</translation>
    </message>
    <message>
        <source>Supprimer action</source>
        <translation>إزالة الإجراء</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Aperçu JSON ActionManager</source>
        <translation>معاينة JSON الخاص بـ ActionManager</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Enregistrer JSON</source>
        <translation>حفظ JSON</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>تصدير JSON</translation>
    </message>
    <message>
        <source>Écriture impossible: %1</source>
        <translation>تعذّرت الكتابة: %1</translation>
    </message>
    <message>
        <source>Ouvrir JSON</source>
        <translation>فتح JSON</translation>
    </message>
    <message>
        <source>Import JSON</source>
        <translation>استيراد JSON</translation>
    </message>
    <message>
        <source>Fichier invalide: %1</source>
        <translation>ملف غير صالح: %1</translation>
    </message>
</context>
<context>
    <name>ActionLinker</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Actions disponibles</source>
        <translation>الإجراءات المتاحة</translation>
    </message>
    <message>
        <source>Cliquez une action puis appuyez sur un bouton.</source>
        <translation>انقر على إجراء، ثم اضغط على زر.</translation>
    </message>
    <message>
        <source>Aucune action</source>
        <translation>لا إجراء</translation>
    </message>
    <message>
        <source>Appuyez sur un bouton pour mapper &quot;%1&quot;.</source>
        <translation>اضغط على زر لربط «%1».</translation>
    </message>
    <message>
        <source>Mapping non enregistré : %1</source>
        <translation>لم يُحفظ التعيين: %1</translation>
    </message>
</context>
<context>
    <name>ActionStepRow</name>
    <message>
        <source>Monter</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>نقل لأسفل</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ActionTaskBlockWidget</name>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>condition</source>
        <translation>الشرط</translation>
    </message>
    <message>
        <source>when</source>
        <translation>متى</translation>
    </message>
    <message>
        <source>Choisir une action</source>
        <translation>اختر إجراءً</translation>
    </message>
    <message>
        <source>&lt;defaut&gt;</source>
        <translation>&lt;افتراضي&gt;</translation>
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
        <translation>تأكيد المسؤول</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>يجب أن يؤكّد مسؤولٌ أي حساب Dev أو Admin.</translation>
    </message>
    <message>
        <source>Pseudo administrateur</source>
        <translation>اسم المستخدم للمسؤول</translation>
    </message>
    <message>
        <source>Mot de passe administrateur</source>
        <translation>كلمة مرور المسؤول</translation>
    </message>
    <message>
        <source>Confirmer</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>إلغاء</translation>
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
        <translation>الإعدادات المسبقة ▾</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Enregistrer la configuration sur le device (%1)</source>
        <translation>حفظ التهيئة في الجهاز (%1)</translation>
    </message>
    <message>
        <source>Enregistrer comme preset…</source>
        <translation>حفظ كإعداد مسبق…</translation>
    </message>
    <message>
        <source>Recharger depuis le device</source>
        <translation>إعادة التحميل من الجهاز</translation>
    </message>
    <message>
        <source>Supprimer…</source>
        <translation>حذف…</translation>
    </message>
    <message>
        <source>Ouvrir le dossier des presets</source>
        <translation>فتح مجلد الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>Nom du preset</source>
        <translation>اسم الإعداد المسبق</translation>
    </message>
    <message>
        <source>Nom du preset:</source>
        <translation>اسم الإعداد المسبق:</translation>
    </message>
    <message>
        <source>preset_%1</source>
        <translation>preset_%1</translation>
    </message>
    <message>
        <source>Remplacer ?</source>
        <translation>استبدال؟</translation>
    </message>
    <message>
        <source>Le preset « %1 » existe déjà.
Le remplacer ?</source>
        <translation>الإعداد المسبق «%1» موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le preset.</source>
        <translation>تعذّر حفظ الإعداد المسبق.</translation>
    </message>
    <message>
        <source>Impossible de supprimer le preset.</source>
        <translation>تعذّر حذف الإعداد المسبق.</translation>
    </message>
    <message>
        <source>Erreur</source>
        <translation>خطأ</translation>
    </message>
</context>
<context>
    <name>ApiSession</name>
    <message>
        <source>invalid login reply</source>
        <translation>ردّ تسجيل الدخول غير صالح</translation>
    </message>
</context>
<context>
    <name>AutoUpdateDialog</name>
    <message>
        <source>Mise a jour automatique</source>
        <translation>تحديث تلقائي</translation>
    </message>
    <message>
        <source>Connexion au boitier...</source>
        <translation>جارٍ الاتصال بالوحدة...</translation>
    </message>
    <message>
        <source>Connexion en cours...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Connexion echouee: %1</source>
        <translation>فشل الاتصال: %1</translation>
    </message>
    <message>
        <source>Session expiree.</source>
        <translation>انتهت صلاحية الجلسة.</translation>
    </message>
    <message>
        <source>Aucun paquet disponible pour cette plateforme.</source>
        <translation>لا توجد حزمة متاحة لهذه المنصة.</translation>
    </message>
    <message>
        <source>Paquet refuse: le manifeste ne donne pas son empreinte SHA-256.</source>
        <translation>رُفضت الحزمة: لا يذكر البيان خلاصة SHA-256 الخاصة بها.</translation>
    </message>
    <message>
        <source>Telechargement du paquet...</source>
        <translation>جارٍ تنزيل الحزمة...</translation>
    </message>
    <message>
        <source>Impossible de creer %1</source>
        <translation>تعذّر إنشاء %1</translation>
    </message>
    <message>
        <source>Telechargement: %1/%2 Mo</source>
        <translation>التنزيل: %1/%2 MB</translation>
    </message>
    <message>
        <source>Telechargement echoue: %1</source>
        <translation>فشل التنزيل: %1</translation>
    </message>
    <message>
        <source>le paquet depasse la taille annoncee par le manifeste (%1 octets)</source>
        <translation>تتجاوز الحزمة الحجم المعلن في البيان (%1 بايت)</translation>
    </message>
    <message>
        <source>Erreur d&apos;ecriture locale.</source>
        <translation>خطأ في الكتابة المحلية.</translation>
    </message>
    <message>
        <source>%1 octets recus, le manifeste en annonce %2</source>
        <translation>استُلم %1 بايت، والبيان يعلن %2</translation>
    </message>
    <message>
        <source>empreinte SHA-256 differente de celle du manifeste</source>
        <translation>خلاصة SHA-256 تختلف عن خلاصة البيان</translation>
    </message>
    <message>
        <source>Connexion non disponible.</source>
        <translation>الاتصال غير متاح.</translation>
    </message>
    <message>
        <source>Televersement vers le boitier...</source>
        <translation>جارٍ الرفع إلى الوحدة...</translation>
    </message>
    <message>
        <source>Televersement: %1/%2 Mo</source>
        <translation>الرفع: %1/%2 MB</translation>
    </message>
    <message>
        <source>Televersement echoue: %1</source>
        <translation>فشل الرفع: %1</translation>
    </message>
    <message>
        <source>Verification de signature...</source>
        <translation>جارٍ التحقق من التوقيع...</translation>
    </message>
    <message>
        <source>Signature invalide: %1</source>
        <translation>توقيع غير صالح: %1</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>جارٍ التثبيت...</translation>
    </message>
    <message>
        <source>Installation echouee.</source>
        <translation>فشل التثبيت.</translation>
    </message>
    <message>
        <source>Termine.</source>
        <translation>تم.</translation>
    </message>
    <message>
        <source>Update Ferrolt</source>
        <translation>تحديث Ferrolt</translation>
    </message>
    <message>
        <source>Boitier: %1</source>
        <translation>الوحدة: %1</translation>
    </message>
    <message>
        <source>Version cible: %1</source>
        <translation>الإصدار المستهدف: %1</translation>
    </message>
    <message>
        <source>PRET</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>1  Connexion</source>
        <translation>1  الاتصال</translation>
    </message>
    <message>
        <source>2  Telechargement</source>
        <translation>2  التنزيل</translation>
    </message>
    <message>
        <source>3  Televersement</source>
        <translation>3  الرفع</translation>
    </message>
    <message>
        <source>4  Verification</source>
        <translation>4  التحقق</translation>
    </message>
    <message>
        <source>5  Installation</source>
        <translation>5  التثبيت</translation>
    </message>
    <message>
        <source>CONNEXION</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <source>INSTALLATION SUCCES</source>
        <translation>نجح التثبيت</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>TELECHARGEMENT</source>
        <translation>جارٍ التنزيل</translation>
    </message>
    <message>
        <source>DOWNLOAD</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>TELEVERSEMENT</source>
        <translation>جارٍ الرفع</translation>
    </message>
    <message>
        <source>UPLOAD</source>
        <translation>رفع</translation>
    </message>
    <message>
        <source>VERIFICATION</source>
        <translation>التحقق</translation>
    </message>
    <message>
        <source>VERIFY</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>INSTALLATION</source>
        <translation>التثبيت</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>aucune donnee recue pendant %1 s</source>
        <translation>لم تُستلم أي بيانات منذ %1 ث</translation>
    </message>
    <message>
        <source>le paquet depasse %1 octets sans taille annoncee par le manifeste</source>
        <translation>تتجاوز الحزمة %1 بايت ولا يذكر البيان أي حجم</translation>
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
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Configuration Panel:</source>
        <translation>لوحة التهيئة:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>Configuration</name>
    <message>
        <source>Map Configuration</source>
        <translation>تهيئة الخريطة</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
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
        <translation>لم يُعثر على كاميرا</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>No recording mode is enabled.
Enable Local or Ferrolt recording in Settings.</source>
        <translation>لا يوجد وضع تسجيل مفعّل.
فعّل التسجيل المحلي أو التسجيل على Ferrolt في الإعدادات.</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>LATEST REMOTE</source>
        <translation>أحدث الملفات البعيدة</translation>
    </message>
    <message>
        <source>No device selected</source>
        <translation>لم يُحدَّد أي جهاز</translation>
    </message>
    <message>
        <source>go to media -&gt;</source>
        <translation>الانتقال إلى الوسائط -&gt;</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>فشل تسجيل الدخول: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>انتهت صلاحية الجلسة</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>No media found</source>
        <translation>لم يُعثر على وسائط</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>حفظ الوسائط</translation>
    </message>
    <message>
        <source>Delete selected media?</source>
        <translation>حذف الوسائط المحددة؟</translation>
    </message>
    <message>
        <source>The picture of the page could not be taken.</source>
        <translation>تعذّر التقاط صورة الصفحة.</translation>
    </message>
    <message>
        <source>There is no video to record. Start the recording again once a camera shows a picture.</source>
        <translation>لا يوجد فيديو لتسجيله. ابدأ التسجيل مجددًا عندما تعرض إحدى الكاميرات صورة.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created. Check that its disk is connected and writable, then try again.</source>
        <translation>تعذّر إنشاء المجلد %1. تحقّق من أن قرصه متصل وقابل للكتابة، ثم أعد المحاولة.</translation>
    </message>
    <message>
        <source>The video %1 shows no picture yet, so it is not recorded. Check that the camera is streaming, then start the recording again.</source>
        <translation>الفيديو %1 لا يعرض أي صورة بعد، لذا لن يُسجَّل. تحقّق من أن الكاميرا تبث، ثم ابدأ التسجيل مجددًا.</translation>
    </message>
</context>
<context>
    <name>ControlCommandOverlay</name>
    <message>
        <source>Retour</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>الدوران الأفقي</translation>
    </message>
    <message>
        <source>EO</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>total</source>
        <translation>الإجمالي</translation>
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
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Caméra infrarouge</source>
        <translation>كاميرا الأشعة تحت الحمراء</translation>
    </message>
    <message>
        <source>Incrustation</source>
        <translation>صورة داخل صورة</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>عصا التحكم</translation>
    </message>
    <message>
        <source>Carte</source>
        <translation>الخريطة</translation>
    </message>
    <message>
        <source>Médias</source>
        <translation>الوسائط</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>التقاط</translation>
    </message>
</context>
<context>
    <name>ControlConfig</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Gimball</source>
        <translation>الحامل الجيروسكوبي</translation>
    </message>
    <message>
        <source>Drift kill</source>
        <translation>إلغاء الانجراف</translation>
    </message>
    <message>
        <source>Forced</source>
        <translation>إجباري</translation>
    </message>
    <message>
        <source>Linked Zoom</source>
        <translation>تكبير مرتبط</translation>
    </message>
    <message>
        <source>Laser pointer</source>
        <translation>مؤشر الليزر</translation>
    </message>
    <message>
        <source>Arm laser</source>
        <translation>تجهيز الليزر</translation>
    </message>
    <message>
        <source>FIRE</source>
        <translation>إطلاق</translation>
    </message>
    <message>
        <source>Laser Range Finder</source>
        <translation>محدِّد المدى بالليزر</translation>
    </message>
    <message>
        <source>Type mesurment</source>
        <translation>نوع القياس</translation>
    </message>
    <message>
        <source>min</source>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>max</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>إعدادات الكاميرا</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>التركيز</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Day cam</source>
        <translation>كاميرا النهار</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>يدوي</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>On zoom changed</source>
        <translation>عند تغيّر التكبير</translation>
    </message>
    <message>
        <source>Wide Dynamic</source>
        <translation>النطاق الديناميكي الواسع</translation>
    </message>
    <message>
        <source>Icr filter</source>
        <translation>مرشّح ICR</translation>
    </message>
    <message>
        <source>Night Cam</source>
        <translation>كاميرا الليل</translation>
    </message>
    <message>
        <source>NUC Type</source>
        <translation>نوع NUC</translation>
    </message>
    <message>
        <source>white hot</source>
        <translation>الأبيض ساخن</translation>
    </message>
    <message>
        <source>Black hot</source>
        <translation>الأسود ساخن</translation>
    </message>
    <message>
        <source>Custum palette</source>
        <translation>لوحة ألوان مخصّصة</translation>
    </message>
    <message>
        <source>Video Processing</source>
        <translation>معالجة الفيديو</translation>
    </message>
    <message>
        <source>Stabilization</source>
        <translation>التثبيت</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>نهار</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>ليل</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>الأنماط</translation>
    </message>
    <message>
        <source>Navigation settings</source>
        <translation>إعدادات الملاحة</translation>
    </message>
    <message>
        <source>Navigation mode: </source>
        <translation>وضع الملاحة: </translation>
    </message>
    <message>
        <source>NavBox  </source>
        <translation>NavBox  </translation>
    </message>
    <message>
        <source>  Other</source>
        <translation>  أخرى</translation>
    </message>
    <message>
        <source>Laser Striker</source>
        <translation>الإضاءة بالليزر</translation>
    </message>
    <message>
        <source>Pulse code:</source>
        <translation>رمز النبضة:</translation>
    </message>
    <message>
        <source>Arm</source>
        <translation>تجهيز</translation>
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
        <translation>إطلاق</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>عصا التحكم</translation>
    </message>
    <message>
        <source>Velocity pan</source>
        <translation>سرعة الدوران الأفقي</translation>
    </message>
    <message>
        <source>Velocity tilt</source>
        <translation>سرعة الإمالة</translation>
    </message>
    <message>
        <source>Reverse command</source>
        <translation>عكس التحكم</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>التتبّع</translation>
    </message>
    <message>
        <source>BBox Width</source>
        <translation>عرض BBox</translation>
    </message>
    <message>
        <source>BBox Height</source>
        <translation>ارتفاع BBox</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>التسجيل</translation>
    </message>
    <message>
        <source>Localy</source>
        <translation>محليًا</translation>
    </message>
    <message>
        <source>On Ferrolt</source>
        <translation>على Ferrolt</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Nuc IR lens + Gimbal</source>
        <translation>NUC عدسة الأشعة تحت الحمراء + الحامل</translation>
    </message>
    <message>
        <source>Nuc IR lens</source>
        <translation>NUC عدسة الأشعة تحت الحمراء</translation>
    </message>
    <message>
        <source>Nuc Gimbal</source>
        <translation>NUC الحامل</translation>
    </message>
    <message>
        <source>off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Auto 1hz</source>
        <translation>تلقائي 1 Hz</translation>
    </message>
    <message>
        <source>Auto 4hz</source>
        <translation>تلقائي 4 Hz</translation>
    </message>
    <message>
        <source>Auto 10hz</source>
        <translation>تلقائي 10 Hz</translation>
    </message>
    <message>
        <source>Auto 20hz</source>
        <translation>تلقائي 20 Hz</translation>
    </message>
    <message>
        <source>Fire 15s</source>
        <translation>إطلاق 15s</translation>
    </message>
    <message>
        <source>Fire 25s</source>
        <translation>إطلاق 25s</translation>
    </message>
    <message>
        <source>Fire 35s</source>
        <translation>إطلاق 35s</translation>
    </message>
    <message>
        <source>Fire 50s</source>
        <translation>إطلاق 50s</translation>
    </message>
    <message>
        <source>The control settings could not be saved to %1. Free some disk space or make the file writable; the values stay in the controls and are saved at the next change.</source>
        <translation>تعذّر حفظ إعدادات التحكم في %1. حرّر بعض المساحة على القرص أو اجعل الملف قابلًا للكتابة؛ تبقى القيم في عناصر التحكم وتُحفظ عند التغيير التالي.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>DebugAndTuning</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
</context>
<context>
    <name>DebugLogWindow</name>
    <message>
        <source>Choisir un fichier de log</source>
        <translation>اختر ملف السجل</translation>
    </message>
    <message>
        <source>Fichiers texte (*.txt);;Tous (*.*)</source>
        <translation>ملفات نصية (*.txt);;الكل (*.*)</translation>
    </message>
    <message>
        <source>Console de debug - QLoggingCategory</source>
        <translation>وحدة تحكم التصحيح - QLoggingCategory</translation>
    </message>
    <message>
        <source>Filtrer les catégories...</source>
        <translation>تصفية الفئات...</translation>
    </message>
    <message>
        <source>Tout activer</source>
        <translation>تفعيل الكل</translation>
    </message>
    <message>
        <source>Tout désactiver</source>
        <translation>تعطيل الكل</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>تمرير تلقائي</translation>
    </message>
    <message>
        <source>Enregistrer dans un fichier</source>
        <translation>الحفظ في ملف</translation>
    </message>
    <message>
        <source>Chemin du fichier log</source>
        <translation>مسار ملف السجل</translation>
    </message>
    <message>
        <source>Mo/session</source>
        <translation>MB/جلسة</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>مفعّل</translation>
    </message>
</context>
<context>
    <name>DeviceLinker</name>
    <message>
        <source>Port UDP utilise</source>
        <translation>منفذ UDP قيد الاستخدام</translation>
    </message>
    <message>
        <source>Le port UDP %1 est deja utilise par:
%2

Voulez-vous fermer ce(s) processus et reessayer ?</source>
        <translation>منفذ UDP %1 مستخدم بالفعل من قِبل:
%2

هل تريد إغلاق هذه العمليات والمحاولة مجددًا؟</translation>
    </message>
</context>
<context>
    <name>DeviceRequestHandlers</name>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>No IP address found for the selected device.</source>
        <translation>لم يُعثر على عنوان IP للجهاز المحدد.</translation>
    </message>
    <message>
        <source>Update manifest not available yet.</source>
        <translation>بيان التحديث غير متاح بعد.</translation>
    </message>
    <message>
        <source>No compatible update package found.</source>
        <translation>لم يُعثر على حزمة تحديث متوافقة.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التهيئة</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>الانضمام إلى الشبكة</translation>
    </message>
    <message>
        <source>The device address %1 is not an IPv4 address: its network cannot be joined.</source>
        <translation>عنوان الجهاز %1 ليس عنوان IPv4: لا يمكن الانضمام إلى شبكته.</translation>
    </message>
    <message>
        <source>Ferrolt - Configuration</source>
        <translation>Ferrolt - التهيئة</translation>
    </message>
</context>
<context>
    <name>DropArea</name>
    <message>
        <source>Supprimer ce fichier</source>
        <translation>إزالة هذا الملف</translation>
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
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>&lt;par défaut&gt;</source>
        <translation>&lt;افتراضي&gt;</translation>
    </message>
</context>
<context>
    <name>Gamepad::DeviceItemDelegate</name>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;بلا اسم&gt;</translation>
    </message>
    <message>
        <source>No controls</source>
        <translation>لا عناصر تحكم</translation>
    </message>
    <message>
        <source>Désélectionner</source>
        <translation>إلغاء التحديد</translation>
    </message>
    <message>
        <source>Sélectionner</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Configurer</source>
        <translation>تهيئة</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Interface: connecté</source>
        <translation>الواجهة: متصلة</translation>
    </message>
    <message>
        <source>Interface: connexion en cours</source>
        <translation>الواجهة: جارٍ الاتصال</translation>
    </message>
    <message>
        <source>Interface: déconnecté</source>
        <translation>الواجهة: غير متصلة</translation>
    </message>
</context>
<context>
    <name>GamepadDefinder</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Chargement</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>Impossible de charger la configuration : %1</source>
        <translation>تعذّر تحميل التهيئة: %1</translation>
    </message>
    <message>
        <source>Format de configuration non reconnu.</source>
        <translation>تنسيق التهيئة غير معروف.</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Nouveau gamepad</source>
        <translation>ذراع تحكم جديدة</translation>
    </message>
    <message>
        <source>Nom du gamepad :</source>
        <translation>اسم ذراع التحكم:</translation>
    </message>
    <message>
        <source>Choisir l’image du gamepad</source>
        <translation>اختر صورة ذراع التحكم</translation>
    </message>
    <message>
        <source>Association</source>
        <translation>الربط</translation>
    </message>
    <message>
        <source>Cette manette est déjà associée à un autre profil.</source>
        <translation>ذراع التحكم هذه مرتبطة بالفعل بملف تعريف آخر.</translation>
    </message>
    <message>
        <source>Création</source>
        <translation>الإنشاء</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Impossible d’écrire meta.json : %1</source>
        <translation>تعذّرت كتابة meta.json: %1</translation>
    </message>
    <message>
        <source>Choisir une nouvelle image</source>
        <translation>اختر صورة جديدة</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Supprimer « %1 » ?</source>
        <translation>حذف «%1»؟</translation>
    </message>
    <message>
        <source>Nouveau…</source>
        <translation>جديد…</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>إعادة التسمية…</translation>
    </message>
    <message>
        <source>Changer l’image…</source>
        <translation>تغيير الصورة…</translation>
    </message>
    <message>
        <source>Couverture complète</source>
        <translation>التغطية كاملة</translation>
    </message>
    <message>
        <source>Toutes les manettes actuellement connectées sont déjà associées à des profils.</source>
        <translation>كل أذرع التحكم المتصلة الآن مرتبطة بالفعل بملف تعريف.</translation>
    </message>
    <message>
        <source>« %1 » est déjà associé à un autre profil.</source>
        <translation>«%1» مرتبطة بالفعل بملف تعريف آخر.</translation>
    </message>
    <message>
        <source>Association manette</source>
        <translation>ربط ذراع التحكم</translation>
    </message>
    <message>
        <source>Toutes les manettes connectées sont déjà associées.
Vous pouvez créer un profil sans liaison et l’associer plus tard.</source>
        <translation>كل أذرع التحكم المتصلة مرتبطة بالفعل.
يمكنك إنشاء ملف تعريف دون ذراع تحكم وربطه لاحقًا.</translation>
    </message>
    <message>
        <source>Choisir la manette à lier :</source>
        <translation>اختر ذراع التحكم المراد ربطها:</translation>
    </message>
    <message>
        <source>Gâchette détectée</source>
        <translation>اكتُشف زناد</translation>
    </message>
    <message>
        <source>Cette gâchette envoie un axe (%1) et un bouton (%2).
Que souhaitez-vous utiliser ?</source>
        <translation>يرسل هذا الزناد محورًا (%1) وزرًا (%2).
أيهما تريد استخدامه؟</translation>
    </message>
    <message>
        <source>Utiliser l’axe (%1)</source>
        <translation>استخدام المحور (%1)</translation>
    </message>
    <message>
        <source>Utiliser le bouton (%1)</source>
        <translation>استخدام الزر (%1)</translation>
    </message>
    <message>
        <source>Se souvenir pour « %1 »</source>
        <translation>التذكّر لـ «%1»</translation>
    </message>
    <message>
        <source>Impossible d’écrire %1</source>
        <translation>تعذّرت الكتابة في %1</translation>
    </message>
    <message>
        <source>Impossible d’écrire la configuration par défaut : %1</source>
        <translation>تعذّرت كتابة التهيئة الافتراضية: %1</translation>
    </message>
    <message>
        <source>Echec ecriture mapping : %1</source>
        <translation>فشلت كتابة الربط: %1</translation>
    </message>
    <message>
        <source> (copie)</source>
        <translation> (نسخة)</translation>
    </message>
    <message>
        <source>Impossible de copier la configuration.</source>
        <translation>تعذّر نسخ التهيئة.</translation>
    </message>
    <message>
        <source>Echec copie mapping : %1</source>
        <translation>فشل نسخ الربط: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde config : %1</source>
        <translation>فشل حفظ التهيئة: %1</translation>
    </message>
    <message>
        <source>Echec sauvegarde mapping : %1</source>
        <translation>فشل حفظ الربط: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde meta : %1</source>
        <translation>فشل حفظ meta.json: %1</translation>
    </message>
    <message>
        <source>Écriture incomplète dans %1</source>
        <translation>كتابة غير مكتملة في %1</translation>
    </message>
    <message>
        <source>Impossible d’ouvrir %1</source>
        <translation>تعذّر فتح %1</translation>
    </message>
    <message>
        <source>pas un objet</source>
        <translation>ليس كائنًا</translation>
    </message>
    <message>
        <source>JSON invalide dans %1 (%2)</source>
        <translation>JSON غير صالح في %1 (%2)</translation>
    </message>
    <message>
        <source>Impossible de copier l’image %1 vers %2</source>
        <translation>تعذّر نسخ الصورة %1 إلى %2</translation>
    </message>
    <message>
        <source>Échec écriture image %1 (%2)</source>
        <translation>فشلت كتابة الصورة %1 (%2)</translation>
    </message>
    <message>
        <source>Image
absente</source>
        <translation>لا
صورة</translation>
    </message>
    <message>
        <source>Overlay vide.</source>
        <translation>الطبقة فارغة.</translation>
    </message>
    <message>
        <source>Importer…</source>
        <translation>استيراد…</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Exporter…</source>
        <translation>تصدير…</translation>
    </message>
    <message>
        <source>Snapshot PNG…</source>
        <translation>لقطة PNG…</translation>
    </message>
    <message>
        <source>Snapshots PNG (tous)</source>
        <translation>لقطات PNG (الكل)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Ce profil est associé à une manette. Le copier/coller n’est disponible que pour les profils non liés.</source>
        <translation>ملف التعريف هذا مرتبط بذراع تحكم. النسخ واللصق متاحان فقط لملفات التعريف غير المرتبطة.</translation>
    </message>
    <message>
        <source>Exporter le gamepad</source>
        <translation>تصدير ذراع التحكم</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json)</source>
        <translation>تهيئة Talvek (*.talvek.json)</translation>
    </message>
    <message>
        <source>Échec export : %1</source>
        <translation>فشل التصدير: %1</translation>
    </message>
    <message>
        <source>Importer un gamepad</source>
        <translation>استيراد ذراع تحكم</translation>
    </message>
    <message>
        <source>Configuration Talvek (*.talvek.json);;JSON (*.json)</source>
        <translation>تهيئة Talvek (*.talvek.json);;JSON (*.json)</translation>
    </message>
    <message>
        <source>fichier trop volumineux</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>Ce fichier est lié à une manette. Le coller/importe n’est autorisé que pour des profils non liés.</source>
        <translation>هذا الملف مرتبط بذراع تحكم. اللصق والاستيراد مسموحان فقط لملفات التعريف غير المرتبطة.</translation>
    </message>
    <message>
        <source>Impossible d’importer ce fichier.</source>
        <translation>تعذّر استيراد هذا الملف.</translation>
    </message>
    <message>
        <source>Ce profil est associé à « %1 ». Le copier/coller est réservé aux profils non liés.</source>
        <translation>ملف التعريف هذا مرتبط بـ «%1». النسخ واللصق مخصّصان لملفات التعريف غير المرتبطة.</translation>
    </message>
    <message>
        <source>Le presse‑papier ne contient pas de configuration Talvek valide.</source>
        <translation>لا تحتوي الحافظة على تهيئة Talvek صالحة.</translation>
    </message>
    <message>
        <source>Aucune configuration Talvek trouvée dans le presse‑papier.</source>
        <translation>لم يُعثر على تهيئة Talvek في الحافظة.</translation>
    </message>
    <message>
        <source>Ce profil est lié à une manette. Le coller n’est autorisé que pour des profils non liés.</source>
        <translation>ملف التعريف هذا مرتبط بذراع تحكم. اللصق مسموح فقط لملفات التعريف غير المرتبطة.</translation>
    </message>
    <message>
        <source>Impossible de créer le gamepad à partir des données.</source>
        <translation>تعذّر إنشاء ذراع التحكم من البيانات.</translation>
    </message>
    <message>
        <source>Exporter snapshot PNG</source>
        <translation>تصدير لقطة PNG</translation>
    </message>
    <message>
        <source>Images PNG (*.png)</source>
        <translation>صور PNG (*.png)</translation>
    </message>
    <message>
        <source>Snapshot PNG</source>
        <translation>لقطة PNG</translation>
    </message>
    <message>
        <source>Impossible de générer le snapshot : %1</source>
        <translation>تعذّر إنشاء اللقطة: %1</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG : %1</source>
        <translation>فشل حفظ PNG: %1</translation>
    </message>
    <message>
        <source>Dossier de sortie vide.</source>
        <translation>مجلد الإخراج فارغ.</translation>
    </message>
    <message>
        <source>Impossible de sauvegarder la configuration en cours.</source>
        <translation>تعذّر حفظ التهيئة الحالية.</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier : %1</source>
        <translation>تعذّر إنشاء المجلد: %1</translation>
    </message>
    <message>
        <source>Choisir un dossier pour les snapshots</source>
        <translation>اختر مجلدًا للّقطات</translation>
    </message>
    <message>
        <source>Snapshots PNG</source>
        <translation>لقطات PNG</translation>
    </message>
    <message>
        <source>Impossible de générer les snapshots.</source>
        <translation>تعذّر إنشاء اللقطات.</translation>
    </message>
    <message>
        <source>Snapshots générés : %1
Erreurs :
%2</source>
        <translation>اللقطات المُنشأة: %1
الأخطاء:
%2</translation>
    </message>
    <message>
        <source>Snapshots générés : %1</source>
        <translation>اللقطات المُنشأة: %1</translation>
    </message>
    <message>
        <source>Données presse‑papier invalides (%1)</source>
        <translation>بيانات الحافظة غير صالحة (%1)</translation>
    </message>
    <message>
        <source>trop volumineuses</source>
        <translation>كبير جدًا</translation>
    </message>
    <message>
        <source>Type inattendu dans le presse‑papier.</source>
        <translation>نوع غير متوقع في الحافظة.</translation>
    </message>
    <message>
        <source>Gamepad importé</source>
        <translation>ذراع تحكم مستوردة</translation>
    </message>
    <message>
        <source>Échec sauvegarde PNG</source>
        <translation>فشل حفظ PNG</translation>
    </message>
    <message>
        <source>Échec écriture image : %1</source>
        <translation>فشلت كتابة الصورة: %1</translation>
    </message>
    <message>
        <source>Échec écriture overlay.json : %1</source>
        <translation>فشلت كتابة overlay.json: %1</translation>
    </message>
    <message>
        <source>Échec écriture meta.json : %1</source>
        <translation>فشلت كتابة meta.json: %1</translation>
    </message>
</context>
<context>
    <name>GeoCoder</name>
    <message>
        <source>Adresse introuvable</source>
        <translation>لم يُعثر على العنوان</translation>
    </message>
</context>
<context>
    <name>HandsetComPlugin</name>
    <message>
        <source>Gamepad</source>
        <translation>ذراع التحكم</translation>
    </message>
</context>
<context>
    <name>HardRecording</name>
    <message>
        <source>Le disque est plein : l&apos;enregistrement %1 s&apos;est arrêté.</source>
        <translation>القرص ممتلئ: توقف التسجيل %1.</translation>
    </message>
    <message>
        <source>L&apos;enregistrement %1 s&apos;est arrêté : %2</source>
        <translation>توقف التسجيل %1: %2</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Le verrou qui garantit une seule instance du programme ne peut pas y être créé.
Démarrage annulé.</source>
        <translation>تعذّر إنشاء القفل الذي يُبقي البرنامج في نسخة واحدة في ذلك الموضع.
أُلغي بدء التشغيل.</translation>
    </message>
    <message>
        <source>%1 déjà en cours</source>
        <translation>%1 قيد التشغيل بالفعل</translation>
    </message>
    <message>
        <source>Une autre instance de %1 est en cours d&apos;exécution.
Voulez-vous la fermer et démarrer cette instance ?</source>
        <translation>توجد نسخة أخرى من %1 قيد التشغيل.
هل تريد إغلاقها وبدء هذه النسخة؟</translation>
    </message>
    <message>
        <source>Impossible de fermer l&apos;autre instance.
Démarrage annulé.</source>
        <translation>تعذّر إغلاق النسخة الأخرى.
أُلغي بدء التشغيل.</translation>
    </message>
</context>
<context>
    <name>InteractiveOverlay</name>
    <message>
        <source>Action</source>
        <translation>الإجراء</translation>
    </message>
    <message>
        <source>Ajouter une pastille ici</source>
        <translation>إضافة علامة هنا</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)...</source>
        <translation>تحميل الدوال (ref)...</translation>
    </message>
    <message>
        <source>Exporter mapping JSON...</source>
        <translation>تصدير JSON الربط...</translation>
    </message>
    <message>
        <source>Charger fonctions (ref)</source>
        <translation>تحميل الدوال (ref)</translation>
    </message>
    <message>
        <source>Fonctions</source>
        <translation>الدوال</translation>
    </message>
    <message>
        <source>No &apos;ref&apos; array found in %1</source>
        <translation>لم يُعثر على مصفوفة &apos;ref&apos; في %1</translation>
    </message>
    <message>
        <source>Loaded %1 functions</source>
        <translation>حُمّلت %1 دالة</translation>
    </message>
    <message>
        <source>Exporter mapping JSON</source>
        <translation>تصدير JSON الربط</translation>
    </message>
    <message>
        <source>Exporter mapping</source>
        <translation>تصدير الربط</translation>
    </message>
    <message>
        <source>%1 could not be read: it is kept as %2.</source>
        <translation>تعذّرت قراءة %1: احتُفظ به باسم %2.</translation>
    </message>
    <message>
        <source>Mapping exported to %1</source>
        <translation>صُدّر الربط إلى %1</translation>
    </message>
</context>
<context>
    <name>JsonSchemaForm</name>
    <message>
        <source>Nouvelle clé…</source>
        <translation>مفتاح جديد…</translation>
    </message>
    <message>
        <source>Valeur (JSON)…</source>
        <translation>القيمة (JSON)…</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Propriété libre</source>
        <translation>خاصية حرة</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>إدخال جديد</translation>
    </message>
    <message>
        <source>Clé : %1</source>
        <translation>المفتاح: %1</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Élément %1</source>
        <translation>العنصر %1</translation>
    </message>
</context>
<context>
    <name>LinkerDeviceModel</name>
    <message>
        <source>Liste des équipements</source>
        <translation>قائمة الأجهزة</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>ملف الأجهزة %1 غير قابل للقراءة: نُحّي جانبًا باسم %2، وتبدأ القائمة فارغة.</translation>
    </message>
    <message>
        <source>Le fichier des équipements %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>ملف الأجهزة %1 غير قابل للقراءة وتعذّرت تنحيته: تبدأ القائمة فارغة.</translation>
    </message>
    <message>
        <source>le dossier %1 ne peut être créé.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>La liste des équipements n&apos;a pas pu être enregistrée : %1

Tant qu&apos;elle ne peut pas l&apos;être, ses changements (équipements supprimés, noms, sélection) seront perdus à la fermeture.</source>
        <translation>تعذّر حفظ قائمة الأجهزة: %1

ما دام الحفظ متعذّرًا، ستضيع تغييراتها (الأجهزة المزالة، الأسماء، التحديد) عند إغلاق البرنامج.</translation>
    </message>
    <message>
        <source>Liste des manettes</source>
        <translation>قائمة أذرع التحكم</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible : il a été mis de côté sous %2, et la liste repart vide.</source>
        <translation>تعذّرت قراءة ملف أذرع التحكم %1: نُحّي جانبًا باسم %2، وتبدأ القائمة فارغة.</translation>
    </message>
    <message>
        <source>Le fichier des manettes %1 est illisible et n&apos;a pas pu être mis de côté : la liste repart vide.</source>
        <translation>تعذّرت قراءة ملف أذرع التحكم %1 وتعذّرت تنحيته: تبدأ القائمة فارغة.</translation>
    </message>
</context>
<context>
    <name>ListWidgetWidget</name>
    <message>
        <source>Ajouter une ligne</source>
        <translation>إضافة سطر</translation>
    </message>
    <message>
        <source>Supprimer la sélection</source>
        <translation>إزالة التحديد</translation>
    </message>
    <message>
        <source>Nouvelle entrée</source>
        <translation>إدخال جديد</translation>
    </message>
    <message>
        <source>Libellé :</source>
        <translation>التسمية:</translation>
    </message>
</context>
<context>
    <name>LockProblem</name>
    <message>
        <source>Le dossier %1 est en lecture seule.</source>
        <translation>المجلد %1 للقراءة فقط.</translation>
    </message>
    <message>
        <source>Accès refusé au dossier %1.</source>
        <translation>رُفض الوصول إلى المجلد %1.</translation>
    </message>
    <message>
        <source>Le disque du dossier %1 est plein.</source>
        <translation>قرص المجلد %1 ممتلئ.</translation>
    </message>
    <message>
        <source>Le fichier %1 n&apos;a pas pu être créé.</source>
        <translation>تعذّر إنشاء الملف %1.</translation>
    </message>
</context>
<context>
    <name>LoginMenu</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>SignIn</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>LogIn</source>
        <translation>تسجيل الدخول</translation>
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
        <translation>تبديل ملء الشاشة</translation>
    </message>
</context>
<context>
    <name>ManetteConfigurationWidget</name>
    <message>
        <source>Gamepad</source>
        <translation>ذراع التحكم</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التهيئة</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>الربط</translation>
    </message>
    <message>
        <source>Action designer</source>
        <translation>مصمّم الإجراءات</translation>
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
        <translation>الخرائط</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Lien URL</source>
        <translation>رابط URL</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Nouveau</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Ajouter / Mettre à jour</source>
        <translation>إضافة / تحديث</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Zones hors-ligne</source>
        <translation>المناطق غير المتصلة</translation>
    </message>
    <message>
        <source>Carte / Zone</source>
        <translation>الخريطة / المنطقة</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>التكبير</translation>
    </message>
    <message>
        <source>Tuiles</source>
        <translation>البلاطات</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>المنطقة %1</translation>
    </message>
</context>
<context>
    <name>MapConfig</name>
    <message>
        <source>Zones off-ligne</source>
        <translation>المناطق غير المتصلة</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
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
        <translation>استيراد خريطة غير متصلة</translation>
    </message>
    <message>
        <source>Zoom %1  ·  %2 zone(s)  ·  %3</source>
        <translation>التكبير %1  ·  %2 منطقة  ·  %3</translation>
    </message>
    <message>
        <source>Carte inconnue</source>
        <translation>خريطة غير معروفة</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>التكبير %1</translation>
    </message>
    <message>
        <source>X %1-%2  ·  Y %3-%4  ·  Zoom %5</source>
        <translation>X %1-%2  ·  Y %3-%4  ·  التكبير %5</translation>
    </message>
    <message>
        <source>Zones offline (%1) - %2 tuiles - %3</source>
        <translation>المناطق غير المتصلة (%1) - %2 بلاطة - %3</translation>
    </message>
    <message>
        <source>Supprimer la selection</source>
        <translation>حذف التحديد</translation>
    </message>
    <message>
        <source>Exporter en .pirrak</source>
        <translation>تصدير بصيغة .pirrak</translation>
    </message>
    <message>
        <source>Importer un .pirrak</source>
        <translation>استيراد ملف .pirrak</translation>
    </message>
    <message>
        <source>Supprimer toutes les zones z%1</source>
        <translation>حذف كل مناطق z%1</translation>
    </message>
    <message>
        <source>Exporter zones en .pirrak</source>
        <translation>تصدير المناطق بصيغة .pirrak</translation>
    </message>
    <message>
        <source>Échec de l&apos;export .pirrak</source>
        <translation>فشل تصدير .pirrak</translation>
    </message>
    <message>
        <source>Importer des zones .pirrak</source>
        <translation>استيراد مناطق .pirrak</translation>
    </message>
    <message>
        <source>Aucune zone importée</source>
        <translation>لم تُستورد أي منطقة</translation>
    </message>
    <message>
        <source>Fichier Pirrak (*.pirrak)</source>
        <translation>ملف Pirrak (*.pirrak)</translation>
    </message>
    <message>
        <source>Export .pirrak : téléchargement des tuiles manquantes...</source>
        <translation>تصدير .pirrak: جارٍ تنزيل البلاطات الناقصة...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>MapZoneCard</name>
    <message>
        <source>Carte #%1</source>
        <translation>الخريطة #%1</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>التكبير %1</translation>
    </message>
    <message>
        <source>Tuiles : %1</source>
        <translation>البلاطات: %1</translation>
    </message>
    <message>
        <source>Élévation : 0</source>
        <translation>الارتفاع: 0</translation>
    </message>
    <message>
        <source>Élévation : %1</source>
        <translation>الارتفاع: %1</translation>
    </message>
    <message>
        <source>Taille : %1</source>
        <translation>الحجم: %1</translation>
    </message>
</context>
<context>
    <name>MediaExplorerWidget</name>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Téléchargement terminé.</source>
        <translation>اكتمل التنزيل.</translation>
    </message>
    <message>
        <source>Downloading %1 (%2/%3)</source>
        <translation>جارٍ تنزيل %1 (%2/%3)</translation>
    </message>
    <message>
        <source>Cannot write to %1.</source>
        <translation>تعذّرت الكتابة في %1.</translation>
    </message>
    <message>
        <source>Download failed to start.</source>
        <translation>تعذّر بدء التنزيل.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>فشل التنزيل: %1</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Renommer</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>Terminé.</source>
        <translation>تم.</translation>
    </message>
    <message>
        <source>Import terminé.</source>
        <translation>اكتمل الرفع.</translation>
    </message>
    <message>
        <source>MEDIA EXPLORER</source>
        <translation>مستكشف الوسائط</translation>
    </message>
    <message>
        <source>REMOTE STORAGE</source>
        <translation>التخزين البعيد</translation>
    </message>
    <message>
        <source>REMOTE</source>
        <translation>بعيد</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Chemin distant…</source>
        <translation>المسار البعيد…</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Modifié le</source>
        <translation>التعديل</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Taille</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Dossier</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Média</source>
        <translation>وسائط</translation>
    </message>
    <message>
        <source>Fichier</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment supprimer ces éléments ?</source>
        <translation>هل تريد حقًا حذف هذه العناصر؟</translation>
    </message>
    <message>
        <source>Nouveau nom :</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>Save Media</source>
        <translation>حفظ الوسائط</translation>
    </message>
    <message>
        <source>Select download folder</source>
        <translation>اختر مجلد التنزيل</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>حفظ باسم</translation>
    </message>
</context>
<context>
    <name>MediaPageWidget</name>
    <message>
        <source>No device selected</source>
        <translation>لم يُحدَّد أي جهاز</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>فشل تسجيل الدخول: %1</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>انتهت صلاحية الجلسة</translation>
    </message>
</context>
<context>
    <name>MediaService</name>
    <message>
        <source>le fichier temporaire ne peut être créé : %1</source>
        <translation>تعذّر إنشاء الملف المؤقت: %1</translation>
    </message>
    <message>
        <source>le fichier temporaire ne peut être écrit : %1</source>
        <translation>تعذّرت الكتابة في الملف المؤقت: %1</translation>
    </message>
    <message>
        <source>aucun téléchargement dans %1</source>
        <translation>لا يوجد تنزيل في %1</translation>
    </message>
</context>
<context>
    <name>NetworkJoinDialog</name>
    <message>
        <source>Network Join - %1</source>
        <translation>الانضمام إلى الشبكة - %1</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>الانضمام إلى الشبكة</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>الجهاز: %1</translation>
    </message>
    <message>
        <source>Interface: &lt;unknown&gt;</source>
        <translation>الواجهة: &lt;غير معروفة&gt;</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>الواجهة: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>no network interface is named %1.</source>
        <translation>لا توجد واجهة شبكة باسم %1.</translation>
    </message>
    <message>
        <source>Failed to request elevation.</source>
        <translation>فشل طلب رفع الصلاحيات.</translation>
    </message>
    <message>
        <source>Failed to start the network tool.</source>
        <translation>فشل بدء أداة الشبكة.</translation>
    </message>
</context>
<context>
    <name>OnboardAccountBar</name>
    <message>
        <source>Compte du calculateur de bord :</source>
        <translation>حساب الحاسوب المدمج:</translation>
    </message>
    <message>
        <source>E-mail de l’API</source>
        <translation>البريد الإلكتروني لـ API</translation>
    </message>
    <message>
        <source>Mot de passe de l’API</source>
        <translation>كلمة مرور API</translation>
    </message>
    <message>
        <source>Mot de passe sudo</source>
        <translation>كلمة مرور sudo</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Connexion…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Connexion refusée : saisissez l’e-mail et le mot de passe de l’API du calculateur de bord</source>
        <translation>رُفض تسجيل الدخول: أدخل البريد الإلكتروني وكلمة مرور API للحاسوب المدمج</translation>
    </message>
    <message>
        <source>Connexion refusée : vérifiez l’e-mail et le mot de passe de l’API (%1)</source>
        <translation>رُفض تسجيل الدخول: تحقّق من البريد الإلكتروني وكلمة مرور API (%1)</translation>
    </message>
    <message>
        <source>Pas de réponse du calculateur de bord : vérifiez son adresse et le réseau (%1)</source>
        <translation>لا يوجد رد من الحاسوب المدمج: تحقق من عنوانه ومن الشبكة (%1)</translation>
    </message>
    <message>
        <source>Session expirée : reconnexion…</source>
        <translation>انتهت صلاحية الجلسة: جارٍ إعادة الاتصال…</translation>
    </message>
</context>
<context>
    <name>OsdOverlayConfiguration</name>
    <message>
        <source>Chargement de l&apos;éditeur…</source>
        <translation>جارٍ تحميل المحرّر…</translation>
    </message>
</context>
<context>
    <name>PackageUpdateWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Package:</source>
        <translation>الحزمة:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>سجل التغييرات</translation>
    </message>
    <message>
        <source>System Informations:</source>
        <translation>معلومات النظام:</translation>
    </message>
    <message>
        <source>Installer Informations</source>
        <translation>معلومات المثبّت</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Signature:</source>
        <translation>التوقيع:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>تحميل</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>الحالة:</translation>
    </message>
    <message>
        <source>Connexion en cours…</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>Connecté</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Déconnecté</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Sélectionner le paquet .deb</source>
        <translation>اختر حزمة .deb</translation>
    </message>
    <message>
        <source>Nom de fichier invalide</source>
        <translation>اسم ملف غير صالح</translation>
    </message>
    <message>
        <source>Le nom du fichier .deb ne doit pas contenir d&apos;espace.
Veuillez le renommer puis reessayer.</source>
        <translation>يجب ألا يحتوي اسم ملف .deb على مسافة.
أعد تسميته ثم حاول مجددًا.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Téléversement du paquet…</source>
        <translation>جارٍ رفع الحزمة…</translation>
    </message>
    <message>
        <source>✅ Téléversement terminé</source>
        <translation>✅ اكتمل الرفع</translation>
    </message>
    <message>
        <source>❌ %1</source>
        <translation>❌ %1</translation>
    </message>
    <message>
        <source>Valide</source>
        <translation>صالح</translation>
    </message>
    <message>
        <source>KO</source>
        <translation>غير صالح</translation>
    </message>
    <message>
        <source>🛈 Mise à jour disponible</source>
        <translation>🛈 يتوفر تحديث</translation>
    </message>
    <message>
        <source>✔️ Déjà à jour</source>
        <translation>✔️ محدّث بالفعل</translation>
    </message>
    <message>
        <source>Installation en cours...</source>
        <translation>جارٍ التثبيت...</translation>
    </message>
    <message>
        <source>✅ Installation réussie</source>
        <translation>✅ نجح التثبيت</translation>
    </message>
    <message>
        <source>❌ Échec de l’installation</source>
        <translation>❌ فشل التثبيت</translation>
    </message>
    <message>
        <source>Reconnexion…</source>
        <translation>جارٍ إعادة الاتصال…</translation>
    </message>
    <message>
        <source>Session expirée</source>
        <translation>انتهت صلاحية الجلسة</translation>
    </message>
    <message>
        <source>Connexion refusée: %1</source>
        <translation>رُفض تسجيل الدخول: %1</translation>
    </message>
</context>
<context>
    <name>PackageUpdater</name>
    <message>
        <source>Un téléversement est déjà en cours</source>
        <translation>هناك عملية رفع جارية بالفعل</translation>
    </message>
    <message>
        <source>Le téléversement n’a pas pu démarrer</source>
        <translation>تعذّر بدء الرفع</translation>
    </message>
    <message>
        <source>Annulé</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte — installation interrompue.</source>
        <translation>توقيع المثبّت غير صحيح — أُوقف التثبيت.</translation>
    </message>
    <message>
        <source>Phrase magique incorrecte — installation interrompue.</source>
        <translation>العبارة السحرية غير صحيحة — أُوقف التثبيت.</translation>
    </message>
    <message>
        <source>Signature invalide</source>
        <translation>توقيع غير صالح</translation>
    </message>
    <message>
        <source>La signature de l’installateur est incorrecte.
Si vous connaissez la phrase magique, vous pouvez forcer l’installation.</source>
        <translation>توقيع المثبّت غير صحيح.
إذا كنت تعرف العبارة السحرية، يمكنك فرض التثبيت.</translation>
    </message>
    <message>
        <source>Phrase magique requise</source>
        <translation>العبارة السحرية مطلوبة</translation>
    </message>
    <message>
        <source>Entrez la phrase magique pour poursuivre :</source>
        <translation>أدخل العبارة السحرية للمتابعة:</translation>
    </message>
    <message>
        <source>Installation annulée</source>
        <translation>أُلغي التثبيت</translation>
    </message>
    <message>
        <source>Le paquet reçu par le calculateur de bord n’est pas celui qui a été envoyé (taille ou empreinte)</source>
        <translation>الحزمة التي استلمها الحاسوب المدمج ليست الحزمة المرسلة (الحجم أو الخلاصة)</translation>
    </message>
</context>
<context>
    <name>PluginInterface</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Plugin Name</source>
        <translation>اسم الإضافة</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>بحث:</translation>
    </message>
</context>
<context>
    <name>PromptDialogs</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>&amp;Annuler</source>
        <translation>&amp;إلغاء</translation>
    </message>
    <message>
        <source>&amp;Oui</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;Non</source>
        <translation>&amp;لا</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Port UDP %1: %2</source>
        <translation>منفذ UDP %1: %2</translation>
    </message>
    <message>
        <source>Impossible de lier le port UDP.</source>
        <translation>تعذّر ربط منفذ UDP.</translation>
    </message>
    <message>
        <source>Fermeture des processus refusée.</source>
        <translation>رُفض إغلاق العمليات.</translation>
    </message>
    <message>
        <source>Impossible de fermer tous les processus. Le port UDP %1 reste occupe.</source>
        <translation>تعذّر إغلاق كل العمليات. منفذ UDP %1 لا يزال قيد الاستخدام.</translation>
    </message>
    <message>
        <source>Le port UDP %1 reste occupe.</source>
        <translation>منفذ UDP %1 لا يزال قيد الاستخدام.</translation>
    </message>
    <message>
        <source>Port UDP utilise</source>
        <translation>منفذ UDP قيد الاستخدام</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>UPD</translation>
    </message>
    <message>
        <source>&lt;Sans nom&gt;</source>
        <translation>&lt;بلا اسم&gt;</translation>
    </message>
    <message>
        <source>No video</source>
        <translation>لا فيديو</translation>
    </message>
    <message>
        <source>DeviceLinker: connecté</source>
        <translation>DeviceLinker: متصل</translation>
    </message>
    <message>
        <source>DeviceLinker: connexion en cours</source>
        <translation>DeviceLinker: جارٍ الاتصال</translation>
    </message>
    <message>
        <source>DeviceLinker: déconnecté</source>
        <translation>DeviceLinker: غير متصل</translation>
    </message>
    <message>
        <source>Mise a jour disponible</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Mise a jour disponible : %1</source>
        <translation>يتوفر تحديث: %1</translation>
    </message>
    <message>
        <source>
Actuel : %1</source>
        <translation>
الحالي: %1</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>إلغاء التحديد</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Update to %1</source>
        <translation>التحديث إلى %1</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>التهيئة</translation>
    </message>
    <message>
        <source>Network Join</source>
        <translation>الانضمام إلى الشبكة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Reseau: sous-reseau different</source>
        <translation>الشبكة: شبكة فرعية مختلفة</translation>
    </message>
    <message>
        <source>DeviceLinker: echec bind UDP</source>
        <translation>DeviceLinker: فشل ربط UDP</translation>
    </message>
    <message>
        <source>min: %1</source>
        <translation>الأدنى: %1</translation>
    </message>
    <message>
        <source>max: %1</source>
        <translation>الأقصى: %1</translation>
    </message>
    <message>
        <source>def: %1</source>
        <translation>الافتراضي: %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>تعذّر فتح %1</translation>
    </message>
    <message>
        <source>Invalid JSON in %1 (%2)</source>
        <translation>JSON غير صالح في %1 (%2)</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>تعذّرت الكتابة في %1</translation>
    </message>
    <message>
        <source>The file there could not be read nor kept aside as %1.</source>
        <translation>تعذّرت قراءة الملف الموجود هناك وتعذّر الاحتفاظ به جانبًا باسم %1.</translation>
    </message>
</context>
<context>
    <name>ResizableContainer</name>
    <message>
        <source>Détacher / Re-docker</source>
        <translation>فصل / إعادة إرساء</translation>
    </message>
</context>
<context>
    <name>RosParamEditorWidget</name>
    <message>
        <source>Cette valeur ne convient pas au type du paramètre (%1) : elle ne sera pas envoyée.</source>
        <translation>هذه القيمة لا تطابق نوع المعامل (%1): لن تُرسل.</translation>
    </message>
    <message>
        <source>Valeur incomplète ou hors limites : elle ne sera pas envoyée.</source>
        <translation>قيمة ناقصة أو خارج النطاق: لن تُرسل.</translation>
    </message>
</context>
<context>
    <name>RosParamValue</name>
    <message>
        <source>valeur</source>
        <translation>قيمة</translation>
    </message>
    <message>
        <source>vrai ou faux</source>
        <translation>true أو false</translation>
    </message>
    <message>
        <source>nombre entier</source>
        <translation>عدد صحيح</translation>
    </message>
    <message>
        <source>nombre décimal</source>
        <translation>عدد عشري</translation>
    </message>
    <message>
        <source>texte</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>liste d’octets</source>
        <translation>قائمة بايتات</translation>
    </message>
    <message>
        <source>liste de vrai ou faux</source>
        <translation>قائمة true أو false</translation>
    </message>
    <message>
        <source>liste de nombres entiers</source>
        <translation>قائمة أعداد صحيحة</translation>
    </message>
    <message>
        <source>liste de nombres décimaux</source>
        <translation>قائمة أعداد عشرية</translation>
    </message>
    <message>
        <source>liste de textes</source>
        <translation>قائمة نصوص</translation>
    </message>
</context>
<context>
    <name>SSDPDeviceFinder</name>
    <message>
        <source>[SSDP] Impossible de joindre le groupe %1 sur les interfaces actives.</source>
        <translation>[SSDP] Cannot join group %1 on the active interfaces.</translation>
    </message>
    <message>
        <source>[SSDP] listening on %1 multicast %2 (thread %3)</source>
        <translation>[SSDP] listening on %1 multicast %2 (thread %3)</translation>
    </message>
    <message>
        <source>[SSDP] bind(%1) a échoué: %2</source>
        <translation>[SSDP] bind(%1) failed: %2</translation>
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
        <translation>[SSDP] M-SEARCH sending failed: %1</translation>
    </message>
</context>
<context>
    <name>SignUpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>الاسم الأول</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>اسم العائلة</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>At list 6 caracters </source>
        <translation>6 أحرف على الأقل </translation>
    </message>
    <message>
        <source>Both passwords don&apos;t match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>User</source>
        <translation>مستخدم</translation>
    </message>
    <message>
        <source>Dev</source>
        <translation>Dev</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Inscription</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message>
        <source>Connexion</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Créer le compte</source>
        <translation>إنشاء الحساب</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Champs manquants</source>
        <translation>حقول ناقصة</translation>
    </message>
    <message>
        <source>Veuillez saisir le pseudo et le mot de passe.</source>
        <translation>يُرجى إدخال اسم المستخدم وكلمة المرور.</translation>
    </message>
    <message>
        <source>Échec connexion</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
    <message>
        <source>Pseudo ou mot de passe incorrect.</source>
        <translation>اسم المستخدم أو كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>اسم المستخدم هذا مأخوذ بالفعل.</translation>
    </message>
    <message>
        <source>Le mot de passe doit contenir au moins 6 caractères.</source>
        <translation>يجب أن تتكون كلمة المرور من 6 أحرف على الأقل.</translation>
    </message>
    <message>
        <source>Erreur interne durant l’enregistrement.</source>
        <translation>حدث خطأ داخلي أثناء حفظ الحساب.</translation>
    </message>
    <message>
        <source>Confirmation administrateur refusée.</source>
        <translation>رُفض تأكيد المسؤول.</translation>
    </message>
    <message>
        <source>Aucun compte ne peut être vérifié.</source>
        <translation>لا يوجد حساب يمكن التحقق منه.</translation>
    </message>
    <message>
        <source>Aucun administrateur ne peut confirmer un compte Dev ou Admin.</source>
        <translation>لا يوجد مسؤول يمكنه تأكيد حساب Dev أو Admin.</translation>
    </message>
    <message>
        <source>Le fichier des comptes était illisible : il a été mis de côté sous %1, et un nouveau fichier a été commencé.</source>
        <translation>تعذّرت قراءة ملف الحسابات: نُحّي جانبًا باسم %1، وبُدئ ملف جديد.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible.</source>
        <translation>ملف الحسابات %1 غير قابل للقراءة.</translation>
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
        <translation>OPERATIONAL OMBRIX SUITE</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>جارٍ التهيئة</translation>
    </message>
</context>
<context>
    <name>Stanag4609</name>
    <message>
        <source>Time (UTC)</source>
        <translation>الوقت (UTC)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>المستشعر</translation>
    </message>
    <message>
        <source>Platform heading (°)</source>
        <translation>اتجاه المنصة (°)</translation>
    </message>
    <message>
        <source>Pitch (°)</source>
        <translation>الانحدار (°)</translation>
    </message>
    <message>
        <source>Roll (°)</source>
        <translation>التدحرج (°)</translation>
    </message>
    <message>
        <source>Sensor latitude</source>
        <translation>خط عرض المستشعر</translation>
    </message>
    <message>
        <source>Sensor longitude</source>
        <translation>خط طول المستشعر</translation>
    </message>
    <message>
        <source>Sensor altitude (m)</source>
        <translation>ارتفاع المستشعر (m)</translation>
    </message>
    <message>
        <source>Slant range (m)</source>
        <translation>المدى المائل (m)</translation>
    </message>
    <message>
        <source>Frame centre latitude</source>
        <translation>خط عرض مركز الإطار</translation>
    </message>
    <message>
        <source>Frame centre longitude</source>
        <translation>خط طول مركز الإطار</translation>
    </message>
    <message>
        <source>VMTI targets</source>
        <translation>أهداف VMTI</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Affiche la console de debug QLoggingCategory.</source>
        <translation>يعرض وحدة تحكم التصحيح QLoggingCategory.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible et n&apos;a pas pu être copié : les réglages illisibles seront perdus à la prochaine modification.</source>
        <translation>ملف الإعدادات %1 غير مقروء جزئيًا وتعذّر نسخه: ستضيع الإعدادات غير المقروءة عند التغيير التالي.</translation>
    </message>
    <message>
        <source>Le fichier des réglages %1 est en partie illisible : une copie en a été gardée sous %2. Les réglages illisibles reprennent leur valeur par défaut.</source>
        <translation>ملف الإعدادات %1 غير مقروء جزئيًا: احتُفظ بنسخة باسم %2. تعود الإعدادات غير المقروءة إلى قيمها الافتراضية.</translation>
    </message>
    <message>
        <source>Réglages</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>SystemControlClient</name>
    <message numerus="yes">
        <source>the onboard computer at %1 did not answer within %n s</source>
        <translation>
            <numerusform>لم يستجب الحاسوب المدمج على %1 خلال %n ثانية</numerusform>
            <numerusform>لم يستجب الحاسوب المدمج على %1 خلال %n ثانية</numerusform>
            <numerusform>لم يستجب الحاسوب المدمج على %1 خلال %n ثانيتين</numerusform>
            <numerusform>لم يستجب الحاسوب المدمج على %1 خلال %n ثوانٍ</numerusform>
            <numerusform>لم يستجب الحاسوب المدمج على %1 خلال %n ثانية</numerusform>
            <numerusform>لم يستجب الحاسوب المدمج على %1 خلال %n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemInfoOverlay</name>
    <message>
        <source>Laser armé</source>
        <translation>الليزر مجهّز</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>الدوران الأفقي</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>الإمالة</translation>
    </message>
    <message>
        <source>Dérive détectée</source>
        <translation>اكتُشف انجراف</translation>
    </message>
</context>
<context>
    <name>SystemTabWidget</name>
    <message>
        <source>CPU load</source>
        <translation>حمل المعالج</translation>
    </message>
    <message>
        <source>GPU load</source>
        <translation>حمل معالج الرسوميات</translation>
    </message>
    <message>
        <source>CPU temp</source>
        <translation>حرارة المعالج</translation>
    </message>
    <message>
        <source>GPU temp</source>
        <translation>حرارة معالج الرسوميات</translation>
    </message>
    <message>
        <source>RAM usage</source>
        <translation>استخدام الذاكرة</translation>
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
        <translation>بانتظار الاتصال...</translation>
    </message>
    <message>
        <source>CPU%1</source>
        <translation>CPU%1</translation>
    </message>
    <message>
        <source>CPU avg</source>
        <translation>متوسط المعالج</translation>
    </message>
    <message>
        <source>Now: --</source>
        <translation>الآن: --</translation>
    </message>
    <message>
        <source>Cursor: --</source>
        <translation>المؤشر: --</translation>
    </message>
    <message>
        <source>Cursor: %1 s</source>
        <translation>المؤشر: %1 ث</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>السلاسل</translation>
    </message>
    <message>
        <source>Follow live</source>
        <translation>متابعة البث المباشر</translation>
    </message>
    <message>
        <source>Now: %1 s</source>
        <translation>الآن: %1 ث</translation>
    </message>
    <message>
        <source>Network settings</source>
        <translation>إعدادات الشبكة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>IP/CIDR</source>
        <translation>IP/CIDR</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>البوابة</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Invalid IP/CIDR: %1 (expected an address and prefix such as 192.168.1.10/24)</source>
        <translation>IP/CIDR غير صالح: %1 (المتوقع عنوان وبادئة مثل 192.168.1.10/24)</translation>
    </message>
    <message>
        <source>Invalid gateway: %1 (expected an address such as 192.168.1.1)</source>
        <translation>بوابة غير صالحة: %1 (المتوقع عنوان مثل 192.168.1.1)</translation>
    </message>
    <message>
        <source>Invalid DNS: %1 (expected addresses separated by commas, such as 1.1.1.1,8.8.8.8)</source>
        <translation>DNS غير صالح: %1 (المتوقع عناوين مفصولة بفواصل مثل 1.1.1.1,8.8.8.8)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Connection name required</source>
        <translation>اسم الاتصال مطلوب</translation>
    </message>
    <message>
        <source>No network changes</source>
        <translation>لا تغييرات في الشبكة</translation>
    </message>
    <message>
        <source>Applying network config...</source>
        <translation>جارٍ تطبيق تهيئة الشبكة...</translation>
    </message>
    <message>
        <source>Failed to read network info</source>
        <translation>فشلت قراءة معلومات الشبكة</translation>
    </message>
    <message>
        <source>Network config failed</source>
        <translation>فشلت تهيئة الشبكة</translation>
    </message>
    <message>
        <source>Network config applied</source>
        <translation>طُبّقت تهيئة الشبكة</translation>
    </message>
    <message>
        <source>Private debug</source>
        <translation>التصحيح الخاص</translation>
    </message>
    <message>
        <source>Waiting for debug parameters...</source>
        <translation>بانتظار معاملات التصحيح...</translation>
    </message>
    <message>
        <source>No private debug parameters found</source>
        <translation>لم يُعثر على معاملات تصحيح خاصة</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>انتهت صلاحية الجلسة</translation>
    </message>
    <message>
        <source>Login failed: %1</source>
        <translation>فشل تسجيل الدخول: %1</translation>
    </message>
    <message>
        <source>System logs</source>
        <translation>سجلات النظام</translation>
    </message>
    <message>
        <source>Ferrolt Log</source>
        <translation>سجل Ferrolt</translation>
    </message>
    <message>
        <source>System Load</source>
        <translation>حمل النظام</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>الطرفية</translation>
    </message>
    <message>
        <source>Corvane logs</source>
        <translation>سجلات Corvane</translation>
    </message>
    <message>
        <source>Terminal hidden</source>
        <translation>الطرفية مخفية</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>System Timeline</source>
        <translation>الخط الزمني للنظام</translation>
    </message>
</context>
<context>
    <name>TalvekMenu</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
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
        <translation>مهمة</translation>
    </message>
    <message>
        <source>Tâche %1</source>
        <translation>المهمة %1</translation>
    </message>
    <message>
        <source>Dupliquer</source>
        <translation>تكرار</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>نقل لأعلى</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>نقل لأسفل</translation>
    </message>
</context>
<context>
    <name>TaskEditorWidget</name>
    <message>
        <source>Tâche ActionManager</source>
        <translation>مهمة ActionManager</translation>
    </message>
    <message>
        <source>Type de tâche :</source>
        <translation>نوع المهمة:</translation>
    </message>
    <message>
        <source>invoke (Objet.methode)</source>
        <translation>invoke (Object.method)</translation>
    </message>
    <message>
        <source>prop (Qt property)</source>
        <translation>prop (خاصية Qt)</translation>
    </message>
    <message>
        <source>device (setValue)</source>
        <translation>device (setValue)</translation>
    </message>
    <message>
        <source>Objet Qt</source>
        <translation>كائن Qt</translation>
    </message>
    <message>
        <source>Méthode</source>
        <translation>الطريقة</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>الخاصية</translation>
    </message>
    <message>
        <source>Value (optionnel)</source>
        <translation>القيمة (اختيارية)</translation>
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
        <translation>value</translation>
    </message>
    <message>
        <source>Ciblage</source>
        <translation>الاستهداف</translation>
    </message>
    <message>
        <source>Par IDs (deviceId / packetId)</source>
        <translation>بالمعرّفات (deviceId / packetId)</translation>
    </message>
    <message>
        <source>Par Noms (deviceId / packetId)</source>
        <translation>بالأسماء (deviceId / packetId)</translation>
    </message>
</context>
<context>
    <name>TaskGroupEditor</name>
    <message>
        <source>Grappe de tâches</source>
        <translation>مجموعة مهام</translation>
    </message>
    <message>
        <source>Ajouter une tâche</source>
        <translation>إضافة مهمة</translation>
    </message>
    <message>
        <source>Aucune tâche.
Clique sur + pour ajouter.</source>
        <translation>لا توجد مهام.
انقر على + لإضافة واحدة.</translation>
    </message>
</context>
<context>
    <name>TerrainRgbProvider</name>
    <message>
        <source>No elevation tile %1/%2/%3</source>
        <translation>لا توجد بلاطة ارتفاع %1/%2/%3</translation>
    </message>
    <message>
        <source>Missing Mapbox access token</source>
        <translation>رمز الوصول إلى Mapbox مفقود</translation>
    </message>
    <message>
        <source>Empty elevation tile %1/%2/%3</source>
        <translation>بلاطة الارتفاع %1/%2/%3 فارغة</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>تعذّرت الكتابة في %1</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3: %4</source>
        <translation>بلاطة الارتفاع %1/%2/%3: %4</translation>
    </message>
    <message>
        <source>Elevation tile %1/%2/%3 is no tile image</source>
        <translation>بلاطة الارتفاع %1/%2/%3 ليست صورة بلاطة</translation>
    </message>
</context>
<context>
    <name>TesseraPluginFactory</name>
    <message>
        <source>Tessera plugin does not provide geocoding.</source>
        <translation>لا توفر إضافة Tessera الترميز الجغرافي.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide routing.</source>
        <translation>لا توفر إضافة Tessera تخطيط المسارات.</translation>
    </message>
    <message>
        <source>Tessera plugin does not provide places.</source>
        <translation>لا توفر إضافة Tessera البحث عن الأماكن.</translation>
    </message>
</context>
<context>
    <name>TileServerTileFetcher</name>
    <message>
        <source>Tile engine unavailable.</source>
        <translation>محرك البلاطات غير متاح.</translation>
    </message>
    <message>
        <source>Unknown map style.</source>
        <translation>نمط خريطة غير معروف.</translation>
    </message>
    <message>
        <source>Invalid upstream URL.</source>
        <translation>عنوان URL للمصدر غير صالح.</translation>
    </message>
    <message>
        <source>Tile URL unresolved.</source>
        <translation>تعذّر تحديد عنوان URL للبلاطة.</translation>
    </message>
</context>
<context>
    <name>TileServerTiledMapReply</name>
    <message>
        <source>Empty network reply.</source>
        <translation>ردّ الشبكة فارغ.</translation>
    </message>
    <message>
        <source>Tile reply detached.</source>
        <translation>فُصل ردّ البلاطة.</translation>
    </message>
    <message>
        <source>Tile transfer timed out: no data for %1 ms.</source>
        <translation>انتهت مهلة نقل البلاطة: لا بيانات منذ %1 ms.</translation>
    </message>
    <message>
        <source>Empty tile payload.</source>
        <translation>بيانات البلاطة فارغة.</translation>
    </message>
    <message>
        <source>Tile transfer stopped: %1.</source>
        <translation>توقف نقل البلاطة: %1.</translation>
    </message>
</context>
<context>
    <name>TouchArea</name>
    <message>
        <source>Arrêter l&apos;écoute</source>
        <translation>إيقاف الاستماع</translation>
    </message>
    <message>
        <source>Écouter un nom (vert)</source>
        <translation>الاستماع لاسم (أخضر)</translation>
    </message>
    <message>
        <source>Désactiver (gris)</source>
        <translation>إلغاء التفعيل (رمادي)</translation>
    </message>
    <message>
        <source>Activer (unique, gris)</source>
        <translation>تفعيل (منفرد، رمادي)</translation>
    </message>
    <message>
        <source>Forme circulaire</source>
        <translation>شكل دائري</translation>
    </message>
    <message>
        <source>Forme ovale</source>
        <translation>شكل بيضاوي</translation>
    </message>
    <message>
        <source>Renommer…</source>
        <translation>إعادة التسمية…</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Renommer la pastille</source>
        <translation>إعادة تسمية العلامة</translation>
    </message>
    <message>
        <source>Nom :</source>
        <translation>الاسم:</translation>
    </message>
</context>
<context>
    <name>UdpPeerDevice</name>
    <message>
        <source>No payload address to send to</source>
        <translation>لا يوجد عنوان حمولة للإرسال إليه</translation>
    </message>
</context>
<context>
    <name>UiOverlay</name>
    <message>
        <source>Follow</source>
        <translation>متابعة</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>No compatible update package found.</source>
        <translation>لم يُعثر على حزمة تحديث متوافقة.</translation>
    </message>
</context>
<context>
    <name>UserAccess</name>
    <message>
        <source>La session n&apos;a pas pu être enregistrée dans %1 : le disque est plein ou le fichier est en lecture seule. Au prochain démarrage, la session sera celle d&apos;avant ce changement.</source>
        <translation>تعذّر حفظ الجلسة في %1: القرص ممتلئ أو الملف للقراءة فقط. عند بدء التشغيل التالي ستكون الجلسة هي ما كانت عليه قبل هذا التغيير.</translation>
    </message>
</context>
<context>
    <name>UserMenu</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>À propos de %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Déconnexion</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>UserRepository</name>
    <message>
        <source>Le fichier des comptes est occupé par un autre programme. Réessayez.</source>
        <translation>ملف الحسابات مستخدم من قِبل برنامج آخر. حاول مجددًا.</translation>
    </message>
    <message>
        <source>Les comptes n&apos;ont pas pu être enregistrés.</source>
        <translation>تعذّر حفظ الحسابات.</translation>
    </message>
    <message>
        <source>Le fichier des comptes %1 est illisible et n&apos;a pas pu être mis de côté.</source>
        <translation>ملف الحسابات %1 غير قابل للقراءة وتعذّرت تنحيته.</translation>
    </message>
    <message>
        <source>Ce pseudo est déjà utilisé.</source>
        <translation>اسم المستخدم هذا مستخدم بالفعل.</translation>
    </message>
    <message>
        <source>Le compte %1 est endommagé dans le fichier des comptes %2.</source>
        <translation>الحساب %1 تالف في ملف الحسابات %2.</translation>
    </message>
    <message>
        <source>Un compte Dev ou Admin doit être confirmé par un administrateur.</source>
        <translation>يجب أن يؤكّد مسؤولٌ أي حساب Dev أو Admin.</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Follow us on LinkedIn.</source>
        <translation>تابعونا على LinkedIn.</translation>
    </message>
    <message>
        <source>The language could not be saved to %1: it applies until the program ends, and the next start uses the former language. Free some disk space or make the file writable, then choose the language again.</source>
        <translation>تعذّر حفظ اللغة في %1: تبقى مطبّقة حتى إغلاق البرنامج، ويستخدم التشغيل التالي اللغة السابقة. حرّر بعض المساحة على القرص أو اجعل الملف قابلًا للكتابة، ثم اختر اللغة مجددًا.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>ZoneArchiveImport</name>
    <message>
        <source>Archive refusée : la carte %1 sort du dossier des tuiles</source>
        <translation>رُفض الأرشيف: الخريطة %1 تقع خارج مجلد البلاطات</translation>
    </message>
    <message>
        <source>Archive refusée : la tuile %1 sort du dossier des tuiles</source>
        <translation>رُفض الأرشيف: البلاطة %1 تقع خارج مجلد البلاطات</translation>
    </message>
    <message>
        <source>Archive refusée : %1 sort du dossier des tuiles</source>
        <translation>رُفض الأرشيف: %1 يقع خارج مجلد البلاطات</translation>
    </message>
    <message>
        <source>Impossible de créer le dossier de %1</source>
        <translation>تعذّر إنشاء المجلد الخاص بـ %1</translation>
    </message>
</context>
<context>
    <name>ZoneConfigWidget</name>
    <message>
        <source>Zone hors-ligne</source>
        <translation>منطقة غير متصلة</translation>
    </message>
    <message>
        <source>Définissez le nom et le zoom puis lancez le téléchargement.</source>
        <translation>حدّد الاسم والتكبير، ثم ابدأ التنزيل.</translation>
    </message>
    <message>
        <source>Nom de la zone</source>
        <translation>اسم المنطقة</translation>
    </message>
    <message>
        <source>Zoom maximum</source>
        <translation>أقصى تكبير</translation>
    </message>
    <message>
        <source>Télécharger également l&apos;élévation</source>
        <translation>تنزيل الارتفاعات أيضًا</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>بلاطات الخريطة</translation>
    </message>
    <message>
        <source>En attente</source>
        <translation>في الانتظار</translation>
    </message>
    <message>
        <source>Élévation</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>بدء</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Ajustez le nom et lancez le téléchargement.</source>
        <translation>عدّل الاسم وابدأ التنزيل.</translation>
    </message>
    <message>
        <source>Téléchargement en cours...</source>
        <translation>جارٍ التنزيل...</translation>
    </message>
    <message>
        <source>Zone prête. Fermez pour revenir au configurateur.</source>
        <translation>المنطقة جاهزة. أغلق للعودة إلى أداة التهيئة.</translation>
    </message>
    <message>
        <source>Emprise ~%1 × %2
Lat %3 → %4  |  Lon %5 → %6</source>
        <translation>الامتداد ~%1 × %2
خط العرض %3 → %4  |  خط الطول %5 → %6</translation>
    </message>
    <message>
        <source>activée</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>désactivée</source>
        <translation>معطّل</translation>
    </message>
    <message>
        <source>Estimations fournies par le plugin…
Élévation : %1</source>
        <translation>تقديرات مقدَّمة من الإضافة…
الارتفاع: %1</translation>
    </message>
    <message>
        <source>Impossible de calculer les estimations.</source>
        <translation>تعذّر حساب التقديرات.</translation>
    </message>
    <message>
        <source>Cartes : %1 tuiles (~%2)
Élévation : %3 tuiles (~%4)
Total estimé : ~%5</source>
        <translation>الخرائط: %1 بلاطة (~%2)
الارتفاع: %3 بلاطة (~%4)
الإجمالي المقدَّر: ~%5</translation>
    </message>
    <message>
        <source>0 / %1 tuiles</source>
        <translation>0 / %1 بلاطة</translation>
    </message>
    <message>
        <source>0 / %1</source>
        <translation>0 / %1</translation>
    </message>
    <message>
        <source>%1 / %2 tuiles</source>
        <translation>%1 / %2 بلاطة</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Erreur : %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <source>%1 · %2 en échec</source>
        <translation>%1 · فشل %2</translation>
    </message>
</context>
<context>
    <name>ZoneController</name>
    <message>
        <source>Zone %1</source>
        <translation>المنطقة %1</translation>
    </message>
</context>
</TS>
