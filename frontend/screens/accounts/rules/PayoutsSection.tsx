import { ActionIcon, Button, Group, SimpleGrid, Stack, Switch, Text } from '@mantine/core';
import { IconPlus, IconTrash } from '@tabler/icons-react';
import { localDay } from '../../../data/format/localDay';
import type { Payout } from '../../../data/rules/types';
import { AmountInput } from '../AmountInput';
import { RuleAmountInput } from './RuleAmountInput';
import { DayInput } from './DayInput';
import { withCaps, withRule, type RulesForm } from './rulesForm';

interface Props {
  form: RulesForm;
  onChange: (form: RulesForm) => void;
}

const without = <T,>(list: readonly T[], index: number): T[] => list.filter((_, i) => i !== index);
const replaced = <T,>(list: readonly T[], index: number, item: T): T[] =>
  list.map((old, i) => (i === index ? item : old));

export function PayoutsSection({ form, onChange }: Props) {
  const { rules } = form;
  const setCaps = (caps: number[]) => onChange(withRule(form, 'payoutCaps', caps));
  const setPayouts = (payouts: Payout[]) => onChange(withRule(form, 'payouts', payouts));
  return (
    <Stack gap="sm">
      <Group justify="space-between">
        <Text fw={600}>Payouts</Text>
        <Switch
          label="El contrato tiene tope por payout"
          checked={form.capsOn}
          onChange={(event) => onChange(withCaps(form, event.currentTarget.checked))}
        />
      </Group>
      <SimpleGrid cols={3} spacing="md">
        <RuleAmountInput
          form={form}
          rule="payoutMin"
          label="Payout mínimo $"
          description="Lo mínimo que puedes pedir en un payout. Ej.: 500"
          min={0}
          onChange={onChange}
        />
        <RuleAmountInput
          form={form}
          rule="consistencyPct"
          label="Regla de consistencia %"
          description="Ningún día puede ser más de este % del beneficio al pedir el payout. Ej.: 50"
          min={1}
          max={100}
          suffix=" %"
          onChange={onChange}
        />
      </SimpleGrid>
      {form.capsOn ? (
        <>
          <Text size="sm" c="dimmed">
            El máximo que puedes retirar en cada payout, en orden. Si cobras más payouts de los que hay en la lista, se
            usa el último.
          </Text>
          <SimpleGrid cols={4} spacing="sm">
            {rules.payoutCaps.map((cap, index) => (
              <Group key={index} gap={4} align="flex-end" wrap="nowrap">
                <AmountInput
                  label={`${index + 1}.º payout`}
                  suffix=" $"
                  min={0}
                  style={{ flex: 1 }}
                  value={cap || null}
                  onAmount={(amount) => setCaps(replaced(rules.payoutCaps, index, amount ?? 0))}
                />
                <ActionIcon
                  variant="subtle"
                  color="gray"
                  size="lg"
                  aria-label={`Quitar el ${index + 1}.º payout`}
                  disabled={rules.payoutCaps.length <= 1}
                  onClick={() => setCaps(without(rules.payoutCaps, index))}
                >
                  <IconTrash size={16} />
                </ActionIcon>
              </Group>
            ))}
          </SimpleGrid>
          <Group>
            <Button
              size="xs"
              variant="light"
              leftSection={<IconPlus size={14} />}
              onClick={() => setCaps([...rules.payoutCaps, rules.payoutCaps.at(-1) ?? 0])}
            >
              Añadir otro payout al contrato
            </Button>
          </Group>
        </>
      ) : (
        <Text size="sm" c="dimmed">
          Sin tope: podrás cobrar todo lo que tengas por encima del colchón.
        </Text>
      )}
      <Group justify="space-between" mt="xs">
        <Text fw={600}>Payouts cobrados</Text>
        <Button
          size="xs"
          variant="light"
          leftSection={<IconPlus size={14} />}
          onClick={() => setPayouts([...rules.payouts, { date: localDay(), amount: 0 }])}
        >
          Apuntar un cobro
        </Button>
      </Group>
      {rules.payouts.length === 0 ? (
        <Text size="sm" c="dimmed">
          Cuando retires dinero, apúntalo aquí: se resta del saldo y la barra pasa al siguiente payout.
        </Text>
      ) : (
        rules.payouts.map((payout, index) => (
          <Group key={index} gap="sm" wrap="nowrap">
            <Text size="sm" w={32}>{`${index + 1}.º`}</Text>
            <DayInput
              aria-label={`Fecha del ${index + 1}.º cobro`}
              w={180}
              value={payout.date}
              onDay={(date) => date && setPayouts(replaced(rules.payouts, index, { ...payout, date }))}
            />
            <AmountInput
              aria-label={`Importe del ${index + 1}.º cobro`}
              suffix=" $"
              min={0}
              w={180}
              value={payout.amount}
              onAmount={(amount) => setPayouts(replaced(rules.payouts, index, { ...payout, amount: amount ?? 0 }))}
            />
            <ActionIcon
              variant="subtle"
              color="gray"
              size="lg"
              aria-label={`Quitar el ${index + 1}.º cobro`}
              onClick={() => setPayouts(without(rules.payouts, index))}
            >
              <IconTrash size={16} />
            </ActionIcon>
          </Group>
        ))
      )}
    </Stack>
  );
}
