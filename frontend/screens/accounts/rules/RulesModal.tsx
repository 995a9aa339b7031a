import { Button, Divider, Group, SegmentedControl, Stack, Text } from '@mantine/core';
import { IconShieldCheck } from '@tabler/icons-react';
import { useState } from 'react';
import { hasRules } from '../../../data/rules/stored';
import { useTavlo, type Account } from '../../../data/tavlo';
import { ModalOnceOpened } from '../../../widgets/ModalOnceOpened';
import { AccountSection } from './AccountSection';
import { InactivitySection } from './InactivitySection';
import { LimitsSection } from './LimitsSection';
import { PayoutsSection } from './PayoutsSection';
import {
  formOf,
  isFundedLike,
  kindChoiceOf,
  kindOfChoice,
  savedRow,
  type KindChoice,
  type RulesForm,
} from './rulesForm';

const kindChoices: { value: KindChoice; label: string }[] = [
  { value: 'evaluation', label: 'Evaluación' },
  { value: 'funded', label: 'Fondeada' },
  { value: 'live', label: 'Live' },
  { value: 'other', label: 'Otra' },
];

/** The rules button of an account row and the dialog in which the account's prop-firm rules are set. */
export function RulesModal({ account }: { account: Account }) {
  const { updateAccount } = useTavlo();
  const [opened, setOpened] = useState(false);
  const [form, setForm] = useState<RulesForm>(() => formOf(account));
  const [saving, setSaving] = useState(false);

  const save = async (removeRules: boolean) => {
    setSaving(true);
    try {
      await updateAccount(savedRow(account, form, removeRules));
      setOpened(false);
    } catch (error) {
      // The dialog stays open with the edits, so nothing typed is lost.
      console.error('account rules not saved', error);
    } finally {
      setSaving(false);
    }
  };

  return (
    <>
      <Button
        size="xs"
        variant={hasRules(account.rules) ? 'light' : 'default'}
        leftSection={<IconShieldCheck size={14} />}
        onClick={() => {
          setForm(formOf(account));
          setOpened(true);
        }}
      >
        {hasRules(account.rules) ? 'Reglas' : 'Añadir reglas'}
      </Button>
      <ModalOnceOpened
        opened={opened}
        onClose={() => setOpened(false)}
        title={`Reglas de ${account.label}`}
        size={920}
        centered
      >
        <Stack gap="lg">
          <Text size="sm" c="dimmed">
            Pon las reglas de tu firma o las tuyas propias. Tavlo calcula tu saldo, el umbral de drawdown y lo que te
            falta para el objetivo. Deja vacío lo que no aplique.
          </Text>
          <Stack gap={4}>
            <Text size="sm" fw={500}>
              Tipo de cuenta
            </Text>
            <SegmentedControl
              fullWidth
              aria-label="Tipo de cuenta"
              data={kindChoices}
              value={kindChoiceOf(form.kind)}
              onChange={(choice) => setForm({ ...form, kind: kindOfChoice(choice as KindChoice, account.kind) })}
            />
          </Stack>
          <AccountSection form={form} size={account.size} onChange={setForm} />
          <LimitsSection form={form} onChange={setForm} />
          <InactivitySection form={form} onChange={setForm} />
          {isFundedLike(form.kind) && (
            <>
              <Divider />
              <PayoutsSection form={form} onChange={setForm} />
            </>
          )}
          <Group justify="space-between" mt="sm">
            <div>
              {account.rules && (
                <Button color="red" variant="subtle" disabled={saving} onClick={() => save(true)}>
                  Quitar reglas
                </Button>
              )}
            </div>
            <Group gap="sm">
              <Button variant="default" onClick={() => setOpened(false)}>
                Cancelar
              </Button>
              <Button loading={saving} onClick={() => save(false)}>
                Guardar
              </Button>
            </Group>
          </Group>
        </Stack>
      </ModalOnceOpened>
    </>
  );
}
